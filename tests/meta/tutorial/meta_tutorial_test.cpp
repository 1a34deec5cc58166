// The tutorials of the meta screens, followed by their pointer.

#include "driver/level/tutorial_follower.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

class MetaTutorial : public MetaTest {
 protected:
  // With so many stages of the first-run script behind the player.
  void StartAfterStages(int stages, int level) {
    game.emplace(HarnessOptions{.offline = true, .level = level});
    game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
    Player().UpdateFtueStageProgress(stages);
    Relaunch();
  }

  void Relaunch() {
    game->Restart();
    game->Until([this] { return game->CanTap("playBtn") || game->State()["scene"] == Json("mainui"); });
    if (game->CanTap("playBtn")) game->Tap("playBtn");
  }
};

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
  EXPECT_FALSE(game->CanTap("Window/Close"));
  game->Run("back\ntap No\nfollow\nuntil Pause");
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

}  // namespace
}  // namespace Quindle
