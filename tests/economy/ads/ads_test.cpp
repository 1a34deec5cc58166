// Ads in the running game: what a watched one gives, and what a skipped or failed one must not block.

#include "core/popups/popup_manager.h"
#include "core/timers/seconds_timer.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/lives_manager.h"
#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "services/ads/local_ad_player.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

// Gives the ad tests their common moves. Scripts go to the running game as lines of text, and
// AdPlayer steers the local player that stands behind the mediation service.
class Ads : public MetaTest {
 protected:
  // The cast is unchecked, so it relies on the registered mediation being a LocalAdPlayer.
  static LocalAdPlayer& AdPlayer() { return static_cast<LocalAdPlayer&>(Service<IAdMediation>()); }

  void Watch(const std::string& button) {
    // Waiting for the ad to appear comes before waiting for it to go; otherwise "gone" could
    // already hold before the ad has opened.
    game->Run("until " + button + "\ntap " + button + "\nuntil LocalAd\ngone LocalAd");
  }

  // Leaves the button as it was, after a skipped ad and after one that does not play.
  void SkipAndFail(const std::string& button) {
    game->Run("until " + button + "\ntap " + button + "\nuntil SkipAd\ntap SkipAd\ngone LocalAd\nwait 3");
    AdPlayer().showFails = true;
    game->Run("tap " + button + "\nwait 3");
    // Reset before the checks, so that ads play again for the rest of the test.
    AdPlayer().showFails = false;
    EXPECT_TRUE(game->CanTap(button));
    // The count runs over the whole test, so this helper has to come before the first Watch.
    EXPECT_EQ(Player().RewardedVideoSeen(), 0);
  }

  // Returns the running total, not the number for this win; an unchanged value means that no ad
  // came.
  int InterstitialsAfterAWin() {
    WinALevel();
    game->Run("home");
    return Player().InterstitialSeen();
  }
};

TEST_F(Ads, FreeCoinsComeOnlyForAWholeAdAndWithinTheDaysCap) {
  Configure("REWARDS_BOX_CONFIG", "TopTAdWatchFreeCoinsCap", "2");
  Launch({.level = 9});
  SkipAndFail("FreeCoinsIcon");
  ExpectCoins(COINS);
  // The cap is set to 2 and each whole ad adds 20 coins, so the loop uses up the day. A restart
  // does not bring the icon back, but a restart 24 hours later does.
  for (int ad = 1; ad <= 2; ++ad) {
    Watch("FreeCoinsIcon");
    game->Run("home");
    ExpectCoins(COINS + 20 * ad);
  }
  game->Run("restart\nhome\nwait 3");
  EXPECT_FALSE(game->IsShown("FreeCoinsIcon"));
  game->Restart(24 * 3600);
  game->Run("home\nuntil FreeCoinsIcon");
}

TEST_F(Ads, AWholeAdGivesOneLife) {
  Launch({.level = 2});
  // Five deductions empty the lives, so that the play button leads to the offer of an ad for a
  // life.
  for (int life = 0; life < 5; ++life) LivesManager::Init().DeductLife();
  game->Run("wait 2\ntap PlayButton");
  SkipAndFail("AdsButton");
  game->Run("expect lives 0");
  Watch("AdsButton");
  game->Run("wait 1\nexpect lives 1\nexpect popups []");
}

TEST_F(Ads, ASkippedOrFailedAdLeavesTheContinueOfferOpen) {
  Launch({.level = 10});
  // Replaces level 10 with a level of one move, so a single play uses up the limit and brings the
  // continue offer.
  Resources::Override("Levels/10", ReadWholeFile("tests/level/one_move.txt"));
  game->Run("enter\nplay");
  SkipAndFail("WatchAds");
  // Paying with coins still works after the skipped and the failed ad and raises the limit from 0
  // to 5, which shows that the offer stayed open.
  game->Run("expect limit 0\ntap Coins/Continue\nsettle\nexpect limit 5");
}

TEST_F(Ads, TheSecondContinueTakesTwoAdsInARow) {
  Launch({.level = 10});
  Resources::Override("Levels/10", ReadWholeFile("tests/level/one_move.txt"));
  // The first continue is paid with coins, the second with ads. WatchAds is tapped only once, and
  // the second video has to follow by itself.
  game->Run("enter\nplay\ntap Coins/Continue\nsettle\nplay\nuntil WatchAds\ntap WatchAds");
  game->Until([this] { return game->State()["gameState"] == Json("Playing"); }, "the level to go on");
  EXPECT_EQ(Player().RewardedVideoSeen(), 2);
  game->Run("settle\nexpect limit 3\nexpect coins 50");
}

TEST_F(Ads, AVideoThatNeverComesEndsTheSeriesWithThoseWatched) {
  Launch({.level = 10});
  Resources::Override("Levels/10", ReadWholeFile("tests/level/one_move.txt"));
  game->Run("enter\nplay\ntap Coins/Continue\nsettle\nplay\nuntil WatchAds\ntap WatchAds\nuntil LocalAd");
  // Set while the first ad is playing, so the series finds no second one. After 30 more seconds it
  // is still waiting; when the wait ends, the level goes on with one video watched.
  AdPlayer().outOfVideos = true;
  game->Run("gone LocalAd\nwait 30");
  EXPECT_NE(game->State()["gameState"], Json("Playing"));
  game->Until([this] { return game->State()["gameState"] == Json("Playing"); }, "the wait for a video to end");
  EXPECT_EQ(Player().RewardedVideoSeen(), 1);
}

TEST_F(Ads, AWaitForTheNextVideoEndsAtItsLastTickEvenIfOneHasJustCome) {
  Configure("MISCELLANEOUS_CONFIG", "MutipleAdsWaitTime", "3");
  // Three ticks without a video, and the fourth ends the wait.
  const struct {
    int readyForTick;
    int watched;
  } cases[] = {{3, 2}, {4, 1}};
  // A video ready for tick 3 still plays, which makes two watched. For tick 4 it comes too late:
  // that tick ends the wait, and one stays watched.
  for (const auto& [readyForTick, watched] : cases) {
    SCOPED_TRACE(fmt::format("a video ready for tick {}", readyForTick));
    Launch({.level = 10});
    Resources::Override("Levels/10", ReadWholeFile("tests/level/one_move.txt"));
    game->Run("enter\nplay\ntap Coins/Continue\nsettle\nplay\nuntil WatchAds\ntap WatchAds\nuntil LocalAd");
    AdPlayer().outOfVideos = true;
    // Heard before the popup at each tick, and counting only the ticks that the popup hears too.
    const Object listener;
    int ticks = 0;
    SecondsTimer::Init().SecondUpdate.Add(listener, [&, readyForTick] {
      const auto popups = PopupManager::Instance()->OpenPopups();
      const auto series = std::ranges::find(popups, eGamePopups::MULTIPLE_AD_VIEW, &BasePopup::Popup);
      // Ticks count only while the series popup is open and listening, so the final count is the
      // tick on which the wait ended.
      if (series == popups.end() || !SecondsTimer::Init().SecondUpdate.Has(**series)) return;
      // Videos come back one tick ahead of the one they are meant for: at tick 2 for the row with
      // 3, at tick 3 for the row with 4. Both rows reach this, so the next one starts with videos
      // available.
      if (++ticks == readyForTick - 1) AdPlayer().outOfVideos = false;
    });
    game->Until([this] { return game->State()["gameState"] == Json("Playing"); }, "the level to go on");
    EXPECT_EQ(ticks, readyForTick);
    EXPECT_EQ(Player().RewardedVideoSeen(), watched);
  }
}

TEST_F(Ads, InterstitialsKeepToTheirLevelTheirCoolDownAndNonSpenders) {
  Configure("MISCELLANEOUS_CONFIG", "InterstitialStartLevel", "3");
  Configure("MISCELLANEOUS_CONFIG", "AdsConfig", R"({"InterstitialTimeInterval": 60})");
  Launch({.level = 2});
  // Level 2 lies below the start level of 3, so its win brings no ad. The next win brings one, and
  // the third falls within the 60 s of cool-down.
  EXPECT_EQ(InterstitialsAfterAWin(), 0);
  EXPECT_EQ(InterstitialsAfterAWin(), 1);
  EXPECT_EQ(InterstitialsAfterAWin(), 1);
  // 300 steps of 0.2 s make the 60 s that the cool-down asks for.
  game->Step(300, 0.2);
  EXPECT_EQ(InterstitialsAfterAWin(), 2);
  game->Step(300, 0.2);
  // The cool-down has passed again here, so only the recorded purchase can hold the next ad back.
  Player().AddIAPDetails("$0.99");
  EXPECT_EQ(InterstitialsAfterAWin(), 2);
}

// Game time stands still while an ad plays, and afterwards runs as it ran before: a paused level stays paused.
TEST_F(Ads, AnAdStopsGameTimeAndGivesItBackAsItFoundIt) {
  // The start level equals the level played, so the first win already brings an ad.
  Configure("MISCELLANEOUS_CONFIG", "InterstitialStartLevel", "2");
  Launch({.level = 2});
  WinALevel();
  game->Run("until LocalAd");
  EXPECT_EQ(Time::Scale(), 0);
  game->Run("gone LocalAd");
  EXPECT_EQ(Time::Scale(), 1);

  game->Run("enter\nsettle\ntap Pause\nwait 1");
  ASSERT_EQ(Time::Scale(), 0);
  // The pair is called directly while the level is paused. Resuming must bring back the scale
  // found before, 0, and not simply set 1.
  AdsManager::Instance()->PauseOnAd();
  AdsManager::Instance()->ResumeAfterAd();
  EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace Quindle
