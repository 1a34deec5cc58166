/*
 * Plays the balloon round on the home screen: its start by the clock, the pops, its end by the
 * skip button or with the last balloon, and the pause before the next. StartAndPop brings the game
 * to a running round with a given number of pops, and each test goes on from there. The tests
 * share the clock and the controller as single instances, and coinsBefore holds the balance from
 * before the round. Several of them turn on who gets a tap while the round and the home screen are
 * both in view.
 */
#include "core/texts/language_manager.h"
#include "driver/sight.h"
#include "meta/balloons/balloon_clock.h"
#include "meta/balloons/balloon_game_controller.h"
#include "meta/home/home_screen.h"
#include "platform/data/prefs.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

class BalloonGame : public LiveEventsTest {
 protected:
  static BalloonClock& Clock() { return BalloonClock::Instance(); }
  static BalloonGameController& Game() { return *BalloonGameController::Instance(); }

  int coinsBefore = 0;

  // Leaves the round running with exactly this many pops. With 0 it returns without tapping a
  // balloon.
  void StartAndPop(int balloons) {
    Launch({.level = 12});
    coinsBefore = Player().CoinsCount();
    // Three seconds before the start: after 1.5 the icon must still be missing, and then it has to
    // come within 3 more.
    Clock().SetCurrentTime(Clock().ActivateTime() - 3);
    game->Wait(1.5);
    EXPECT_FALSE(game->IsShown("BalloonIcon"));
    game->Until("BalloonIcon", 3);
    game->Tap("BalloonIcon");
    // The condition does the popping as well: each time it is asked, it taps one balloon and
    // compares the count.
    game->Until([&] {
      for (Node* balloon : Game().balloonParent->Children()) {
        // Passes over balloons that are still too low and those already popped, whose whole
        // picture is switched off.
        if (balloon->AnchoredPosition().y < 200 || !balloon->Child("Whole").ActiveSelf()) continue;
        game->TapAt(Camera::WorldToScreen(balloon->Position()));
        // One tap at a time, so that the count is looked at before the next and does not run past
        // the number wanted.
        break;
      }
      return Game().PopingCount() == balloons;
    });
  }
};

TEST_F(BalloonGame, FivePopsPayAndSetALongPauseThatOutlastsARestart) {
  StartAndPop(5);
  const int won = Game().TotalReward();
  EXPECT_GT(won, 0);
  game->Run("tap SkipBalloons\nwait 1");
  EXPECT_TRUE(game->CanTap("PlayButton"));
  EXPECT_FALSE(game->IsShown("BalloonIcon"));
  // Taken before the restart, to show that the reward was paid by then and is not paid again
  // afterwards.
  const int coins = Player().CoinsCount();

  game->Run("clock 1000\nrestart\nhome");
  EXPECT_EQ(Player().CoinsCount(), coins);
  EXPECT_EQ(coins, coinsBefore + won);
  // The thousand seconds are taken off the long pause across the restart; 15 allow for the time
  // that the steps themselves use.
  EXPECT_NEAR(Clock().ActivateTime(), BalloonClock::Config().RepeatActualTime - 1000, 15);
}

TEST_F(BalloonGame, TheTabsTakeNoTapWhileTheyFoldAway) {
  StartAndPop(0);
  EXPECT_TRUE(game->IsShown("ShopTab"));
  EXPECT_FALSE(game->CanTap("ShopTab"));
  // Back at home the tab has to take taps again.
  game->Run("home\ntap ShopTab");
}

TEST_F(BalloonGame, FourPopsEndWithTheLastBalloonTheirResultAndAShortPause) {
  StartAndPop(4);
  const int won = Game().TotalReward();
  // The round still has to end at home and show its result after a swipe across the screen.
  game->Swipe({500, 500}, {40, 500});
  game->Until([] { return HomeScreen::Instance()->IsHomeScreenModeActive(); });
  EXPECT_TRUE(game->IsShown(Localized("strPopBalloonMissed", 4, won)));
  EXPECT_EQ(Player().CoinsCount(), coinsBefore + won);
  game->Wait(0.5);
  EXPECT_TRUE(game->CanTap("PlayButton"));
  EXPECT_EQ(Game().balloonParent->ChildCount(), 0);
  EXPECT_LT(Clock().ActivateTime(), BalloonClock::Config().ActivationMaxTime);
  EXPECT_FALSE(Prefs::HasKey("BalloonMGFinishTime"));
}

// The outer balloons rise through the skip button, and a tap on one there is meant for the balloon.
TEST_F(BalloonGame, ABalloonInFrontOfTheSkipButtonTakesTheTap) {
  StartAndPop(0);
  game->Until([] { return Game().balloonParent->ChildCount() > 0; }, "a balloon");
  Node& balloon = *Game().balloonParent->Children().back();
  // A target takes taps only after it has settled, so a tap sent sooner would prove nothing.
  game->Wait(PointerTarget::SETTLE_SECONDS);
  const Vec2 skip = Sight::TapPoint("SkipBalloons").value();
  // Shifts the balloon by the distance between its picture's centre and the button, as the
  // balloon's own position need not be that centre.
  balloon.SetPosition(balloon.Position() + Camera::ScreenToWorld(skip) - balloon.Child("Whole").WorldRect().Center());
  game->TapAt(skip);
  EXPECT_EQ(Game().PopingCount(), 1);
  // Had the button got the tap, the round would no longer be active.
  EXPECT_EQ(Game().CurrentMode(), BalloonGameController::eBalloonMode::Active);
}

// Popping, a player taps on for a moment after the last balloon has gone: the result stays to be read.
TEST_F(BalloonGame, TheResultOutlastsTheTapsThatFollowTheLastBalloon) {
  StartAndPop(1);
  const std::string result = Localized("strPopBalloonMissed", 1, Game().TotalReward());
  game->Until([] { return HomeScreen::Instance()->IsHomeScreenModeActive(); }, "the end");
  for (int tap = 0; tap < 3; ++tap) {
    game->TapAt({270, 480});
    game->Wait(0.5);
    EXPECT_TRUE(game->IsShown(result)) << tap;
  }
}

// Only the balloons and the skip button take taps while the round runs. The top bar comes back to life as the last
// balloon goes, and a tap that comes with it was meant for the balloon.
TEST_F(BalloonGame, TheTopBarTakesNoTapMeantForTheRound) {
  StartAndPop(0);
  const Vec2 lives = Sight::TapPoint("TopHud/LivesPanel").value();
  const std::string full = Localized("strFullLife");
  // Looks for the message at once and again three seconds later, since it may come late or be gone
  // by then. The wait also keeps one call's message out of the next.
  const auto answers = [&] {
    game->TapAt(lives);
    const bool toasted = game->IsShown(full);
    game->Wait(3);
    return toasted || game->IsShown(full);
  };
  EXPECT_FALSE(answers()) << "in the round";
  game->Until([] { return HomeScreen::Instance()->IsHomeScreenModeActive(); }, "the end");
  // The first tap after the end is still refused; the three seconds waited in this call are what
  // let the next one through.
  EXPECT_FALSE(answers()) << "as the last balloon goes";
  EXPECT_TRUE(answers()) << "once the bar has been seen again";
}

}  // namespace
}  // namespace Quindle
