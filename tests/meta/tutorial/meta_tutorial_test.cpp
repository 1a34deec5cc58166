// The tutorials of the meta screens, followed by their pointer.

#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "driver/level/tutorial_follower.h"
#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "platform/data/strings.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

class MetaTutorial : public MetaTest {
 protected:
  // With so many stages of the first-run script behind the player.
  void StartAfterStages(int stages, int level) {
    game.emplace(HarnessOptions{.offline = true, .level = level, .tutorialFromStart = true});
    game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
    Player().UpdateFtueStageProgress(stages);
    Relaunch();
  }

  void Relaunch() {
    game->Restart();
    game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
    if (game->CanTap("playBtn")) game->Tap("playBtn");
  }

  static bool DarkLayerBlocks() { return Node::FindActive("Tutorial/DarkLayer") != nullptr; }

  // The second stage begins by waiting for the stars popup, which leaves the player free for a moment, and then
  // narrates twice before it asks for Play.
  void BeginStageTwoAfter(const std::string& steps) {
    StartAfterStages(1, 2);
    game->Run(steps + "\nfollow\nfollow\nwait 1");
    EXPECT_FALSE(DarkLayerBlocks());
    EXPECT_FALSE(game->IsShown("TutorialPointer"));
  }

  // The step numbers that the analytics were told of, in order.
  static std::vector<int> ReportedSteps() {
    std::vector<int> steps;
    for (const std::string& line : SplitNonEmpty(Files::Read("analytics.jsonl").value_or(""), "\n")) {
      const Json entry = Json::Parse(line).value();
      if (entry["event"] == Json("event_ftue")) steps.push_back(entry["parameters"]["ftue_step"].AsInt());
    }
    return steps;
  }
};

TEST_F(MetaTutorial, ATapWhileTheNarrationTypesOnlyHurriesIt) {
  StartAfterStages(0, 1);
  const std::string welcome = Localized("strFTUEWelcome");
  game->Until([] { return Sight::Find("Narration").size() > 0; }, "the narration");
  // Long enough to have been seen.
  game->Wait(PointerTarget::SETTLE_SECONDS);
  EXPECT_FALSE(game->IsShown(welcome)) << "still typing";
  const Vec2 middle = Screen::Size() * 0.5f;
  game->TapAt(middle);
  game->Wait(0.3);
  EXPECT_TRUE(game->IsShown(welcome));
  game->TapAt(middle);
  game->Until(Localized("strFTUEFirstLevel"));
  EXPECT_FALSE(game->IsShown(welcome));
}

// The second stage has steps 8 to 14 of the script, and ends in a level; the third has 15 to 19.
TEST_F(MetaTutorial, EveryStepButTheAwaitedWinIsReportedByItsNumberOverAllStages) {
  StartAfterStages(1, 2);
  game->Run("follow\nfollow\nfollow\nfollow\nuntil Pause\nplay\ntap Collect\nfollow\nfollow\nfollow\nfollow\nwait 1");
  EXPECT_FALSE(Player().IsFtueRunning());
  EXPECT_EQ(ReportedSteps(), (std::vector<int>{8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19}));
}

TEST_F(MetaTutorial, ARelaunchAtAnyStepOfTheLastStageResumesIt) {
  StartAfterStages(2, 3);
  for (int steps = 1; steps < 4; ++steps) {
    for (int step = 0; step < steps; ++step) game->Run("follow");
    Relaunch();
    EXPECT_TRUE(Player().IsFtueRunning());
  }
  game->Run("follow\nuntil NameContinue");
  game->Type(std::string(16, '\b') + "  ");
  game->TapAt(Sight::TapPoint("NameContinue").value_or(Vec2(0)));
  EXPECT_TRUE(game->IsShown("NameContinue")) << "a blank name is refused";
  game->Wait(0.3);
  game->Type("\b\b<b>{0}");
  game->Run("follow\nfollow\nfollow\nwait 1");
  EXPECT_EQ(Player().PlayerName(), "<b>{0}");
  EXPECT_FALSE(Player().IsFtueRunning());
  EXPECT_TRUE(game->CanTap("MapButton"));
}

TEST_F(MetaTutorial, OnlyTheLiftedControlAnswers) {
  StartAfterStages(0, 1);
  game->Run("follow\nfollow\nuntil TutorialPointer");
  EXPECT_FALSE(game->CanTap("MapButton"));
  EXPECT_FALSE(game->CanTap("InboxTab"));
  game->Run("follow\nwait 1");
  // Beside the lifted Play, the goals popup's own cross, which closes it as ever.
  EXPECT_TRUE(game->CanTap("Window/Close"));
  EXPECT_FALSE(game->CanTap("MapButton"));
  game->Run("back\ntap No\nfollow\nuntil Pause");
}

TEST_F(MetaTutorial, ThePointerTouchesItsControlAndPointsAtTheGoalsPopupsPlayFromInsideItsWindow) {
  StartAfterStages(0, 1);
  const auto arrowBeside = [this](std::string_view target) {
    game->Until("TutorialPointer");
    game->Wait(0.5);
    const Rect control = Node::FindActive(target)->WorldRect();
    const Rect arrow = Node::FindActive("TutorialPointer/Arrow")->WorldRect();
    return std::pair(control, arrow);
  };
  game->Run("follow\nfollow");
  const auto [level, above] = arrowBeside("PlayButton");
  EXPECT_NEAR(above.Center().x, level.Center().x, 0.01f);
  EXPECT_GE(above.min.y, level.max.y - 0.01f);
  EXPECT_LT(above.min.y, level.max.y + 0.3f) << "it touches the button";

  game->Run("follow");
  const auto [play, beside] = arrowBeside("Window/Content/Play");
  EXPECT_NEAR(beside.Center().y, play.Center().y, 0.01f);
  EXPECT_GE(beside.min.x, play.max.x - 0.01f);
  EXPECT_LT(beside.min.x, play.max.x + 0.3f);
  EXPECT_TRUE(Node::FindActive("LEVEL_GOALS(Clone)/Window")->WorldRect().Contains(beside.Center()));
}

// Home's Play has been tapped, and the pointer shows the goals popup's Play.
class MetaTutorialInTheGoals : public MetaTutorial, public testing::WithParamInterface<bool> {
 protected:
  void PointIntoTheGoals() {
    const bool dummy = GetParam();
    game.emplace(HarnessOptions{.offline = true, .level = 1, .tutorialFromStart = true, .beforeBoot = [dummy] {
                                  // The step may cover the button with the runner's own.
                                  const std::string path = "ExternalSystem/DefaultConfigs/FTUE_SCRIPT_CONFIG";
                                  const std::string script = Resources::Text(path).value();
                                  if (dummy) {
                                    Resources::Override(path,
                                                        ReplaceAll(script, R"("Window/Content/Play", "0", "-90")",
                                                                   R"("Window/Content/Play", "0", "-90", "True")"));
                                  }
                                }});
    game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
    if (game->CanTap("playBtn")) game->Tap("playBtn");
    game->Run("follow\nfollow\nfollow\nuntil Window/Content/Play\nuntil TutorialPointer");
    EXPECT_EQ(Node::FindActive("DummyButton") != nullptr, dummy);
  }

  // At once, and the player, free, opens the goals again: the step points there once more and ends with the tap.
  void ExpectLetGoAndPointedAgain() {
    // From the frame after the node went or the closing began, to beyond the end of the closing.
    game->Step();
    for (int frame = 0; frame < 60; ++frame) {
      game->Step();
      ASSERT_FALSE(Node::FindActive("TutorialPointer")) << frame;
      ASSERT_FALSE(DarkLayerBlocks()) << frame;
    }
    game->Run("until PlayButton\ntap PlayButton\nuntil TutorialPointer\nfollow\nuntil Pause");
  }
};
INSTANTIATE_TEST_SUITE_P(WithOrWithoutDummy, MetaTutorialInTheGoals, testing::Bool());

TEST_P(MetaTutorialInTheGoals, ThePointerLetsGoOfAControlThatIsGone) {
  PointIntoTheGoals();
  Node::FindActive("LEVEL_GOALS(Clone)")->Destroy();
  ExpectLetGoAndPointedAgain();
}

TEST_P(MetaTutorialInTheGoals, ThePointerLetsGoAsSoonAsThePlayerClosesTheGoals) {
  PointIntoTheGoals();
  PopupManager::Instance()->TopPopup()->ClosePopup(true);
  ExpectLetGoAndPointedAgain();
}

TEST_F(MetaTutorial, APlayButtonThatSlidesPastIsNotPointedInto) {
  BeginStageTwoAfter("tap ClanTab");
  // Home's page peeks in, and springs back.
  const Vec2 middle = Screen::Size() * 0.5f;
  game->Swipe(middle, middle + Vec2(90, 0), 30);
  for (int frame = 0; frame < 60; ++frame) {
    game->Step();
    ASSERT_FALSE(DarkLayerBlocks()) << frame;
  }
  game->Run("tap HomeTab\nfollow\nfollow\nuntil Pause");
}

TEST_F(MetaTutorial, HomesPlayWaitsForTheMapToClose) {
  BeginStageTwoAfter("tap MapButton");
  game->Run("tap CloseMap\nfollow\nfollow\nuntil Pause");
}

TEST_F(MetaTutorial, AStepThatCannotBeDoneIsSkippedAndTheStageGoesOn) {
  game.emplace(HarnessOptions{.offline = true, .level = 1, .beforeBoot = [] {
                                Resources::Override("ExternalSystem/DefaultConfigs/FTUE_SCRIPT_CONFIG",
                                                    R"json({"StagesData": [{"StepsData": [
                                  {"StepType": 2, "Data": ["Nowhere"], "DarkLayerOpacity": 0.6},
                                  {"StepType": 8},
                                  {"StepType": 1, "Data": ["Top", "strFTUEWelcome"], "DarkLayerOpacity": 0.7}]}]})json");
                              }});
  game->ExpectError("does nothing");
  game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
  if (game->CanTap("playBtn")) game->Tap("playBtn");
  game->Wait(5);
  EXPECT_FALSE(DarkLayerBlocks()) << "the player is free while the step waits";
  game->Until(Localized("strFTUEWelcome"));
  EXPECT_EQ(ReportedSteps(), (std::vector<int>{1, 2}));
  game->Run("follow\nwait 1");
  EXPECT_FALSE(Player().IsFtueRunning());
  EXPECT_EQ(game->ExpectedErrors().size(), 1u);
}

TEST_F(MetaTutorial, TheQuestLessonSurvivesAResumeAndShowsOnce) {
  StartAfterStages(3, 17);
  game->Run("home\ntap InboxTab\ntap QuestsTab\nfollow\nclock 5\nfollow\nwait 1");
  EXPECT_FALSE(TutorialAsks());
  EXPECT_TRUE(game->CanTap("QuestReward"));
  Relaunch();
  game->Run("home\ntap InboxTab\ntap QuestsTab\nwait 1");
  EXPECT_FALSE(TutorialAsks());
}

// While the first lesson points at the goals popup's Play, its cross still closes it, and the back key asks whether
// to leave, over the popup, and then leaves it as it was.
TEST_F(MetaTutorial, OnTheFirstGoalsTheCrossClosesAndTheBackKeyAsksToLeave) {
  StartAfterStages(0, 1);
  game->Run("follow\nfollow\nfollow\nuntil Window/Content/Play\nwait 1");
  ASSERT_TRUE(game->IsShown("TutorialPointer"));
  const auto popups = [this] { return game->State()["popups"].Dump(); };
  game->Back();
  game->Wait(1.5);
  EXPECT_EQ(popups(), R"(["LEVEL_GOALS","QUIT_CONFIRMATION"])");
  game->Back();
  game->Wait(1.5);
  EXPECT_EQ(popups(), R"(["LEVEL_GOALS"])");

  game->Tap("Window/Close");
  game->Wait(1.5);
  EXPECT_EQ(popups(), "[]");
  game->Run("enter");
  EXPECT_EQ(game->State()["scene"], Json("game"));
}

}  // namespace
}  // namespace Quindle
