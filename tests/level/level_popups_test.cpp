/*
 * Drives the popups in and around a level: the offers to continue, the retry, the rewards, the
 * goals popup with its boosters, and the shop. A test opens a popup or makes the level fail, waits
 * until that popup is on top, then acts on it by taps or by calling its methods. Repeated closes,
 * early taps and calls at an awkward moment are made on purpose, and the tests check that each has
 * its effect once or not at all.
 */
#include "core/config/game_items_name_pics.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "core/transition/loading_screen.h"
#include "driver/sight.h"
#include "level/level_fixture.h"
#include "level/popups/level_goals_popup.h"
#include "level/popups/pre_failed_new.h"
#include "level/shop/in_game_shop.h"
#include "match/hints/ai.h"
#include "platform/data/resources.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

using enum eGamePopups;

class LevelPopups : public LevelTest {
 protected:
  // Game time runs until a popup of this kind is the top one. The lookup is repeated at each check
  // and may find none, hence the null test. The cast is to a reference, so a popup of another
  // class throws instead of returning null.
  template <class Popup = BasePopup>
  Popup& AwaitPopup(eGamePopups kind) {
    const auto top = [] { return PopupManager::Instance()->TopPopup(); };
    game->Until([&] { return top() && top()->Popup() == kind; }, EnumName(kind));
    return dynamic_cast<Popup&>(*top());
  }

  // Leaves one move and plays it. The level's goal has to be out of reach, or that move could win
  // instead of bringing the offer.
  PreFailedNew& RunOut() {
    Level().Limit = 1;
    game->Run("play");
    return AwaitPopup<PreFailedNew>(PREFAILED_INGAME);
  }
};

TEST_F(LevelPopups, ContinuesCostMoreEachTimeAndGivingUpReportsThemOnce) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // Adding the difference sets the balance to exactly 300, whatever the player began with.
  Player().AddCoins(300 - Player().CoinsCount());
  PreFailedNew& first = RunOut();
  // The second call stands for a double press and must not charge again: 300 - 100 = 200, with
  // five moves added once.
  first.Continue();
  first.Continue();
  game->Run("wait 1\nexpect coins 200\nexpect limit 5\nexpect gameState Playing");
  EXPECT_TRUE(AI::THIS()->allowShowTip);

  RunOut();
  const std::size_t powerups = Level().preBoosts.GetAllExtaItems().size();
  // The second continue costs 160, which leaves 40, and brings a powerup along with its moves.
  game->Run("tap Coins/Continue\nwait 1\nexpect coins 40");
  EXPECT_EQ(Level().preBoosts.GetAllExtaItems().size(), powerups + 1);
  // Continuing is not the end of the level, so nothing may be reported yet.
  EXPECT_EQ(LevelOvers(), 0u);

  // A tier at stake makes the offer ask twice.
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = 2;
  RunOut();
  game->Back();
  AwaitPopup(PREFAILED_INGAME_POWERRUSH);
  // Looking at the board hides the offer for a while; it has to come back as the top popup and
  // still be answerable.
  game->Run("tap ViewBoard\nwait 1\ntap TapToReturn");
  BasePopup& last = AwaitPopup(PREFAILED_INGAME_POWERRUSH);
  // Closed twice, yet the level's end may be reported once.
  last.ClosePopup();
  last.ClosePopup();
  AwaitPopup(LEVEL_RETRY);
  EXPECT_EQ(LevelOvers(), 1u);
  // Two continues of five moves each, for 100 + 160.
  EXPECT_TRUE(Reported({"level_win", "lost"}) && Reported({"extra_moves", 10}) && Reported({"gems_spent", 260}));
}

// From level 10 on, the offers include ads.
TEST_F(LevelPopups, AnAdContinueCountsItsAdsAndBringsNoBonusBoosters) {
  // Offline is left out, since the offers need ads to show.
  Launch(LevelText("0/9", OUT_OF_REACH), {.level = 10, .noTutorial = true});
  JumpIntoLevel(*game);
  Player().AddCoins(300 - Player().CoinsCount());
  PreFailedNew& first = RunOut();
  // The first offer asks for one ad and lists no bonus; the second, below, asks for two and does
  // list one.
  game->Run("until x1\ngone Coins/Gains/Plus");
  first.Continue();
  game->Run("wait 1");

  RunOut();
  game->Run("until Coins/Gains/Plus\nuntil x2");
  const std::size_t powerups = Level().preBoosts.GetAllExtaItems().size();
  game->Run("tap WatchAds");
  Await(GameState::Playing);
  // The ads bring three moves instead of five and leave the 200 coins untouched.
  game->Run("wait 1\nexpect limit 3\nexpect coins 200");
  // The bonus shown in the offer belongs to the paid continue, so the number of powerups must not
  // change.
  EXPECT_EQ(Level().preBoosts.GetAllExtaItems().size(), powerups);
  EXPECT_EQ(Level().continues.nRetryAdwatch, 2);
  // Both continues count as attempts, the paid one and the one for ads, while the ads have a count
  // of their own.
  EXPECT_EQ(Level().continues.nRetryAttempt, 2);
  EXPECT_FALSE(Level().continues.noBoostOnExtraMoves);
  EXPECT_EQ(LevelOvers(), 0u);
}

TEST_F(LevelPopups, TooFewCoinsBuyNoContinue) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // One coin short of the first price.
  Player().AddCoins(99 - Player().CoinsCount());
  RunOut().Continue();
  game->Run("expect coins 99\nexpect gameState PreFailed");
}

TEST_F(LevelPopups, ARetryTakesAnotherLifeAndNeedsOne) {
  Start(LevelText("0/9", OUT_OF_REACH));
  RunOut().ClosePopup();
  AwaitPopup(LEVEL_RETRY);
  // Entering took the first life of five and the retry takes a second, which leaves three. The
  // limit starts afresh.
  game->Run("tap Content/Play\nenter\nexpect limit 9\nexpect lives 3");

  RunOut().ClosePopup();
  AwaitPopup(LEVEL_RETRY);
  // With no life left, Play must not restart the level, even after time enough for a transition.
  Player().Lives().SetLivesCount(0);
  game->Run("tap Content/Play\nwait 4\nexpect gameState PreFailed");
}

// Once the stars have come, a tap anywhere round the window collects, as its hint says; one on the window does not.
TEST_F(LevelPopups, TheRewardsHintToCollectIsATapAroundTheWindow) {
  Start(LevelText("0/1", "ITEM1:3"));
  Match();
  Await(GameState::Win);
  // Pixels count from the bottom left: the window, then beside it.
  game->Run("until Skip/Label\nuntil Tap to collect\ntouch 270,400\nwait 1\nexpect scene game\ntouch 16,600");
  game->Until([this] { return game->State()["scene"] == Json("mainui"); }, "home");
}

// Taps meant for the bonus phase's hint land on the result that the skip opens at once: none of them leaves it unseen.
TEST_F(LevelPopups, TheTapThatSkipsTheBonusLeavesTheResultToBeSeen) {
  Start(LevelText("0/6", "ITEM1:3"));
  Match();
  game->Until("SkipText");
  // The place is taken while the hint is still on screen, because the skip removes it.
  const Vec2 hint = Sight::TapPoint("SkipText").value();
  game->TapAt(hint);
  // The result has to be there within the very tap that skips, or the taps below would meet
  // something else.
  ASSERT_EQ(Level().gameStatus(), GameState::Win);
  const auto stays = [this](const std::string& after) {
    // A second of game time lets a collect that was wrongly accepted show itself as a switch of
    // scenes.
    game->Wait(1);
    EXPECT_FALSE(LoadingScreen::Instance()->IsSwitching()) << after;
    EXPECT_TRUE(game->IsShown("Collect")) << after;
  };
  game->TapAt(Sight::TapPoint("Collect").value());
  stays("a second tap, on Collect as it opened");
  game->Until("Tap to collect");
  game->TapAt(hint);
  stays("a tap where the bonus's hint was, as the popup's own came there");

  // The same point now does collect. So the earlier tap there was refused for coming too soon, not
  // for missing the hint.
  game->TapAt(hint);
  game->Until([] { return LoadingScreen::Instance()->IsSwitching(); }, "a tap on the settled hint to collect");
}

// No wait stands between Resume and the way home, so the pause menu is still closing when the
// harness looks for its next step.
TEST_F(LevelPopups, TheWayHomeWaitsOutAPauseMenuThatCloses) {
  Start(LevelText("0/9", OUT_OF_REACH));
  game->Run("tap BottomBar/Pause\ntap Content/Resume\nhome");
}

TEST_F(LevelPopups, TheGoalsPopupKeepsTheChoiceForPlayAndAsksBeforeAFreeBoosterIsLost) {
  Launch(LevelText("0/9", OUT_OF_REACH));
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  OpenPopup(LEVEL_GOALS, {}, false, true);
  auto& popup = AwaitPopup<LevelGoalsPopup>(LEVEL_GOALS);
  EXPECT_EQ(popup.boostersPanel->ChildCount(), 2) << "the hand is no pre-level booster";
  // A second tap on Stripes takes the choice back, which leaves Rainbow alone.
  game->Run("tap Stripes/Select\ntap Rainbow/Select\ntap Stripes/Select");
  EXPECT_EQ(handOver.PreGameBoosterList(), std::vector{BoostType::Rainbow});

  // The flag marks the booster as free, and that is what makes the back key ask first.
  popup.SelectBooster(BoostType::TNTs, true);
  game->Back();
  AwaitPopup(ONE_ACTION_IMAGE_POPUP);
  // Agreeing to leave clears both the free booster and the one chosen earlier, so neither carries
  // over to the next popup.
  game->Run("tap Continue\nwait 1");
  EXPECT_FALSE(PopupManager::Instance()->IsPopupOpened(LEVEL_GOALS));
  EXPECT_EQ(handOver.FreeBooster, BoostType::None);
  EXPECT_TRUE(handOver.PreGameBoosterList().empty());

  OpenPopup(LEVEL_GOALS, {}, false, true);
  AwaitPopup(LEVEL_GOALS);
  game->Run("tap Rainbow/Select\nenter");
  EXPECT_EQ(Count(ItemsTypes::RAINBOW), 1);
}

TEST_F(LevelPopups, AFreeBoosterFromAVideoShowsWhenGivenEvenWhereTheLevelListsNoneAndLands) {
  std::string text = LevelText("0/9", OUT_OF_REACH);
  const std::size_t boosters = text.find("Available Boosts");
  // The erased length includes the line's newline, so no blank line stays behind in the level's
  // text.
  text.erase(boosters, text.find('\n', boosters) + 1 - boosters);
  Launch(text, {.level = 3, .noTutorial = true});
  game->Run("home\ntap PlayButton\nuntil NoBoosters\ntap FreeBoosterAd");
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  // Which booster the video gives is not fixed, so the name awaited in the messages is looked up
  // from the one received.
  game->Until([&] { return handOver.FreeBooster != BoostType::None; }, "the video's reward");
  const std::string name = Localized(GameItemsNamePics::ItemsPicAndName().Find(handOver.FreeBooster)->StringID);
  game->Until("You won a free booster: " + name + "!");
  EXPECT_TRUE(game->IsShown(EnumName(handOver.FreeBooster) + "/Free"));
  EXPECT_FALSE(game->IsShown("NoBoosters"));
  EXPECT_FALSE(game->IsShown("FreeBoosterAd"));

  game->Run("tap Play\nuntil Your free " + name + " is on the board!");
  EXPECT_FALSE(Level().preBoosts.GetAllExtaItems().empty());
}

// The shovel is used on the board, not chosen before the level: the note names the first level that offers a choice,
// or says that none comes.
TEST_F(LevelPopups, ALevelWithNoBoosterToChooseSaysWhenTheChoiceComes) {
  const std::string offered = LevelText("0/9", OUT_OF_REACH);
  const std::string shovel = ReplaceAll(offered, "Stripes,Hand,Rainbow", "Shovel");
  // Level 3 itself offers only the shovel, and so does level 4 below; the answer depends on level
  // 5 alone.
  Launch(shovel, {.offline = true, .level = 3, .noTutorial = true});
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {offered, "You can choose boosters from level 5 on"}, {std::nullopt, "This level has no boosters to choose"}};
  for (const auto& [fifth, note] : cases) {
    Resources::Override("Levels/4", shovel);
    Resources::Override("Levels/5", fifth);
    // Going home and pressing Play opens the popup anew, so that the note is worked out from the
    // levels as they are now overridden.
    game->Run("home\ntap PlayButton\nuntil NoBoosters\nuntil " + note);
  }
}

// The cover's scene comes a few frames after home: a Play pressed before it must wait for it, not crash.
TEST_F(LevelPopups, PlayBeforeTheCoverHasComeStartsNothing) {
  Launch(LevelText("0/9", OUT_OF_REACH));
  OpenPopup(LEVEL_GOALS, {}, false, true);
  auto& popup = AwaitPopup<LevelGoalsPopup>(LEVEL_GOALS);
  // Destroying the cover recreates the moment before it has come. The short run lets the node go,
  // which the assertion confirms.
  LoadingScreen::Instance()->GetNode().Destroy();
  game->Run("wait 0.1");
  ASSERT_FALSE(LoadingScreen::Instance());
  // Called directly, to reach the popup while no cover exists.
  popup.OnPlay();
  game->Run("wait 1");
  EXPECT_TRUE(PopupManager::Instance()->IsPopupOpened(LEVEL_GOALS));
  EXPECT_EQ(game->State()["scene"].AsString(), "mainui");
}

// A level has no quit confirmation to offer, so the back key does what it does after the first-run tutorial.
TEST_F(LevelPopups, TheBackKeyClosesALevelsPopupWhileTheFirstRunTutorialRuns) {
  // The run of the first-time tutorial is needed together with a level far enough on to be played,
  // and the assertion below makes sure that it is really active.
  Launch(LevelText("0/9", OUT_OF_REACH), {.offline = true, .level = 30, .tutorialFromStart = true});
  ASSERT_TRUE(Player().IsFtueRunning());
  JumpIntoLevel(*game);
  Await(GameState::Playing);
  OpenPopup(SHOP_INGAME, {}, false, true);
  AwaitPopup(SHOP_INGAME);
  game->Back();
  game->Wait(1);
  EXPECT_EQ(PopupManager::Instance()->TopPopup(), nullptr);

  // The same key is tried on the offer to continue, where closing leads on to the retry.
  RunOut();
  game->Back();
  AwaitPopup(LEVEL_RETRY);
}

TEST_F(LevelPopups, TheShopsTopBarComesDownWithItAndGoesBackUpAsItCloses) {
  Start(LevelText("0/9", OUT_OF_REACH));
  OpenPopup(SHOP_INGAME, {}, false, true);
  // The shop is looked up by type, because the bar must be measured at its start, before
  // AwaitPopup has let time pass.
  const auto shown = [] { return Node::FindAll<InGameShop>(); };
  game->Until([&] { return !shown().empty() && shown().front()->topPanel; });
  InGameShop& shop = *shown().front();
  const Node& band = *shop.topPanelObj;
  const Node& bar = band.Child("TopHud");
  // How far the bar stands above its band: 0 in place, at least the band's height when out of
  // sight.
  const auto offset = [&] { return bar.WorldRect().min.y - band.WorldRect().min.y; };
  EXPECT_GE(offset(), band.WorldRect().Size().y) << "it starts above the screen";
  AwaitPopup(SHOP_INGAME);
  game->Wait(1);
  EXPECT_NEAR(offset(), 0, 0.01f);

  shop.ClosePopup(false);
  // A few steps into the closing, the bar must already be on its way up, not vanish with the popup
  // at the end.
  game->Step(6);
  EXPECT_GT(offset(), 0);
  game->Wait(1);
  EXPECT_EQ(PopupManager::Instance()->TopPopup(), nullptr);
  EXPECT_EQ(Level().gameStatus(), GameState::Playing);
}

}  // namespace
}  // namespace Quindle
