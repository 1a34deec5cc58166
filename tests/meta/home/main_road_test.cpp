// From home through a level and back: the reward shows, the chests, the episodes and the lives.

#include <gmock/gmock.h>

#include "economy/lives/lives_manager.h"
#include "economy/offers/offers_manager.h"
#include "meta/home/home_screen.h"
#include "meta/map/map_screen.h"
#include "platform/data/format.h"
#include "platform/ui/image.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

using enum eGamePopups;

class MainRoad : public MetaTest {
 protected:
  // The level's own five, and one for each move left.
  static constexpr int LEVEL_COINS = 10;

  // Waits for the popup, presses back and gives it 0.3 seconds in which it could close. It must
  // still be the topmost one.
  void ExpectDeafToBack(eGamePopups kind) {
    AwaitPopup(kind);
    game->Back();
    game->Wait(0.3);
    EXPECT_TRUE(IsOnTop(kind));
  }

  static void LoseAllLives() {
    while (LivesManager::Init().LivesCount() > 0) LivesManager::Init().DeductLife();
  }
};

TEST_F(MainRoad, AWinIsShownAtHomeAndOutlastsARelaunch) {
  Launch({.level = 2});
  WinALevel();
  ExpectDeafToBack(STARS_COLLECTION);
  EXPECT_FALSE(game->IsShown("PlayButton"));
  // The stars are still on their way to the box, so the bar shows the count from before the win.
  EXPECT_EQ(TextOf("StarGiftBox/StarProgress"), "0/20");
  game->Until("PlayButton");
  // The second pass reads everything again after a restart, where the win must be neither lost nor
  // paid twice.
  for (const char* then : {"wait 1", "restart\nhome"}) {
    game->Run(then);
    EXPECT_EQ(TextOf("PlayButton/Level"), "Level 3");
    EXPECT_EQ(TextOf("StarGiftBox/StarProgress"), "3/20");
    EXPECT_EQ(TextOf("LevelChest/StarProgress"), "Lvl 1/10");
    ExpectCoins(COINS + LEVEL_COINS);
  }
}

// Scores, as the reward popup writes them, group their digits as the language does.
TEST_F(MainRoad, TheChestBarAndNumbersReadAsThePlayersLanguageWritesThem) {
  // Each language gets its own launch and win. German keeps the English label but groups digits
  // with a dot, so label and number are checked apart.
  for (const auto& [language, chest, score] : {std::tuple("Spanish", "Niv. 1/10", "10.920"),
                                               {"German", "Lvl 1/10", "10.920"},
                                               {"English", "Lvl 1/10", "10,920"}}) {
    Launch({.level = 2, .language = language});
    WinALevel();
    game->Until("PlayButton");
    EXPECT_EQ(TextOf("LevelChest/StarProgress"), chest);
    EXPECT_EQ(Format("{0:n0}", 10920), score) << language;
  }
}

TEST_F(MainRoad, TheStarCollectionEndsAfterWaitingBehindAnotherPopup) {
  Launch({.level = 2});
  WinALevel();
  // The help popup has to be opened as soon as home exists, to be there ahead of the star
  // collection.
  game->Until([] { return static_cast<bool>(HomeScreen::Instance()); });
  OpenPopup(HELP_POPUP);
  game->Wait(5);
  // Five seconds on, the collection must still be waiting its turn and not have covered the help.
  ASSERT_TRUE(IsOnTop(HELP_POPUP));
  game->Back();
  AwaitPopup(STARS_COLLECTION);
  // The button is hidden during the collection, so its return shows that the show has come to its
  // end despite the delay.
  game->Until("PlayButton");
  EXPECT_EQ(TextOf("StarGiftBox/StarProgress"), "3/20");
}

TEST_F(MainRoad, FullChestsOpenOnceAndPayEvenIfTheShowIsCutShort) {
  Configure("REWARDS_BOX_CONFIG", "StarBoxStarCount", "2");
  Configure("REWARDS_BOX_CONFIG", "LevelChestLevelCount", "1");
  // The booster of an unknown type and the one with a count of 0 are to be skipped, so this set
  // gives 2 boosters in all.
  Configure("REWARDS_BOX_CONFIG", "StarGiftBoxRewards", R"({"RewardSets": [
    {"CoinReward": 25, "InfiniteLivesDuration": 900,
     "Boosters": [{"BoosterType": 4, "Count": 2}, {"BoosterType": 999, "Count": 1}, {"BoosterType": 2, "Count": 0}]}]})");
  Configure("REWARDS_BOX_CONFIG", "LevelChestRewards", R"({"RewardSets": [{"CoinReward": 50}]})");
  Launch({.level = 2});
  const int boosters = Player().AllBoosterQuantity();
  // A box that is not full opens nothing.
  game->Run("tap StarGiftBox\nwait 1\nexpect popups []");
  WinALevel();
  game->Run("home");
  // The win brings 3 stars. Two fill a box and the third counts towards the next one.
  EXPECT_EQ(TextOf("StarGiftBox/StarProgress"), "1/2");

  DoubleTap("StarGiftBox");
  ExpectDeafToBack(SILVER_CHEST_BOX_REWARD);
  game->Run("home");
  ExpectCoins(COINS + LEVEL_COINS + 25);
  EXPECT_EQ(Player().AllBoosterQuantity(), boosters + 2);
  // The time runs on while the show plays, hence the 20 seconds either way.
  EXPECT_NEAR(LivesManager::Init().InfiniteTimeLeftInSecs(), 900, 20);

  game->Tap("LevelChest");
  AwaitPopup(GOLD_CHEST_BOX_REWARD);
  // Restarts in the middle of the chest's show. The 50 coins have to be there afterwards and the
  // chest used up.
  game->Run("restart\nhome");
  ExpectCoins(COINS + LEVEL_COINS + 25 + 50);
  EXPECT_EQ(Player().StackedStarBoxes(), 0);
  EXPECT_EQ(Player().StackedLevelChest(), 0);
  EXPECT_TRUE(LivesManager::Init().IsInfiniteActive());
}

TEST_F(MainRoad, EmptyRecordsLeaveThePlayerAWayOn) {
  // A chest that needs 0 stars or levels has no sensible progress, and its reward sets are missing
  // too. The route below touches everything that reads these records and must get through to the
  // next level.
  for (const char* count : {"StarBoxStarCount", "LevelChestLevelCount"}) Configure("REWARDS_BOX_CONFIG", count, "0");
  for (const char* chest : {"StarGiftBoxRewards", "LevelChestRewards"}) Configure("REWARDS_BOX_CONFIG", chest, "{}");
  for (const char* list : {"LevelEndRewards", "DailyLoginReward"}) Configure("REWARDS_BOX_CONFIG", list, "[]");
  Configure("EPISODES_CONFIG", "Data", "[]");
  Launch({.level = 2});
  WinALevel();
  game->Run("home\ntap StarGiftBox\ntap LevelChest\ntap MapButton\nhome\ntap DailyRewardIcon\ntap Claim\nhome\nenter");
  // Without its records the win brings five coins in place of LEVEL_COINS, and neither the chests
  // nor the daily claim adds any.
  EXPECT_EQ(Player().CoinsCount(), COINS + 5);
}

TEST_F(MainRoad, AnEpisodesLastLevelUnlocksTheNextOnce) {
  // Level 2 ends the first episode, so winning it unlocks the second. Level 3 does not end one.
  Configure("EPISODES_CONFIG", "Data", R"([
    {"EpisodeNumber": 1, "LevelFrom": 1, "LevelTo": 2, "DisplayName": "First"},
    {"EpisodeNumber": 2, "LevelFrom": 3, "LevelTo": 4, "DisplayName": "Second"}])");
  Launch({.level = 2});
  WinALevel();
  AwaitPopup(EPISODE_UNLOCK_POPUP);
  game->Run("until Second\ntap Continue\nhome");
  // Home has already changed to the background of the second episode.
  EXPECT_EQ(Sight::Find("EpisodeBG").at(0)->GetInChildren<Image>()->sprite,
            Sprite::Named("Images/episodes/bg_2/pets_bg"));

  game->Run("tap MapButton\nuntil Second\nback\nwait 1\nexpect popups []");
  EXPECT_FALSE(MapScreen::IsOpen());

  // After level 3 only the stars are shown; the unlocking must not come a second time.
  WinALevel();
  AwaitPopup(STARS_COLLECTION);
  game->Run("until PlayButton\nwait 1\nexpect popups []");
}

TEST_F(MainRoad, AnOfferIconGoesWithItsOfferWhenItsTimeRunsOut) {
  Launch({.level = 26});
  game->Run("until SaleIconUniversal");
  EXPECT_FALSE(game->IsShown("SaleIconPlayer"));
  // Moves the clock on by five days, which is past the offer's end.
  game->Run("clock 432000\nwait 2");
  EXPECT_FALSE(game->IsShown("SaleIconUniversal"));
  EXPECT_TRUE(OffersManager::Instance().OffersSaveData().UniversalOfferId.empty());
}

TEST_F(MainRoad, TheMapOpensAtThePlayersEpisode) {
  Launch({.level = 85});
  game->Run("tap MapButton\nwait 1");
  EXPECT_TRUE(game->IsShown("Starlight Park"));
  EXPECT_FALSE(game->IsShown("Sunny Meadow"));
}

TEST_F(MainRoad, PastTheLastLevelPlaySaysThatMoreAreComing) {
  // Level 2 becomes the last, so the win leaves Play with no level to start.
  Configure("MISCELLANEOUS_CONFIG", "MaxLevels", "2");
  Launch({.level = 2});
  WinALevel();
  game->Run("home\ntap PlayButton");
  AwaitPopup(ONE_ACTION_POPUP);
  game->Run("tap Action\nwait 1\nexpect popups []\nexpect scene mainui");
}

TEST_F(MainRoad, WithoutALifePlayOffersARefillThatIsPaidOnceAndNeverForNothing) {
  Launch({.level = 2});
  LoseAllLives();
  game->Tap("PlayButton");
  AwaitPopup(LIVES_REFILL);
  // The second tap must not pay for another refill: 100 coins go, once.
  DoubleTap("Refill");
  game->Run("home\nexpect lives 5");
  ExpectCoins(COINS - 100);

  LoseAllLives();
  // The first refill has left too few coins for another, so the tap leads to the shop and the
  // lives stay at 0.
  game->Run("tap PlayButton\ntap Refill\nwait 1\nexpect popups []\nexpect lives 0");
  EXPECT_FALSE(game->IsShown("PlayButton")) << "too few coins lead to the shop";

  Player().AddCoins(100);
  // The offer is opened without a life and left standing while 20000 seconds pass, more than the
  // five half hours that fill the lives again. The tap on it then has nothing to sell.
  game->Run("home\ntap PlayButton\nuntil Refill\nclock 20000\nwait 2");
  LivesManager::Init().AddSingleLife();
  // One life above the full five shows that the refill neither takes coins nor sets the lives back
  // to 5.
  game->Run("tap Refill\nhome\nexpect lives 6");
  ExpectCoins(COINS);
}

TEST_F(MainRoad, TheBarCountsDownToTheNextLifeAlsoWhileTheGameIsClosed) {
  Launch({.level = 2});
  // Entering a level and leaving it costs a life and starts the half hour until the next.
  game->Run("enter\nhome\nexpect lives 4");
  EXPECT_THAT(TextOf("LivesPanel/Value"), testing::StartsWith("29m"));
  game->Restart(20 * 60);
  game->Run("home\nexpect lives 4");
  EXPECT_THAT(TextOf("LivesPanel/Value"), testing::StartsWith("9m"));
  // With the 20 minutes from before this makes up the half hour, all of it while the game was
  // closed.
  game->Restart(10 * 60);
  game->Run("home\nexpect lives 5");
  EXPECT_EQ(TextOf("LivesPanel/Value"), "Full");
}

TEST_F(MainRoad, AListedLevelAndALongAbsenceEachGiveInfiniteLivesOnce) {
  Configure("MISCELLANEOUS_CONFIG", "InfiniteLivesConfig", R"({
    "InfiniteLivesLevelList": [{"LevelNumber": 2, "Duration": 600}],
    "ReturningPlayerRewardList": [{"DeactiveDuartion": 5000, "RewardData": {"CoinReward": 1}},
                                  {"DeactiveDuartion": 9000, "RewardData": {"CoinReward": 40, "InfiniteLivesDuration": 300}},
                                  {"DeactiveDuartion": 99000, "RewardData": {"CoinReward": 2}}]})");
  Launch({.level = 2});
  WinALevel();
  AwaitPopup(INFINITE_LIVES_REWARD_POPUP);
  DoubleTap("TapButton");
  // Leaving level 3 unfinished costs no life while the infinite time runs.
  game->Run("home\nenter\nhome\nexpect lives 5");
  EXPECT_NEAR(LivesManager::Init().InfiniteTimeLeftInSecs(), 570, 30);

  // An absence of 10000 seconds passes the marks of 5000 and 9000 but not that of 99000. Only the
  // highest mark reached pays: 40 coins and 300 seconds.
  game->Restart(10000);
  AwaitPopup(INFINITE_LIVES_REWARD_POPUP);
  // The further restart must not count as another return and pay again.
  game->Run("home\nrestart\nhome");
  ExpectCoins(COINS + LEVEL_COINS + 40);
  EXPECT_NEAR(LivesManager::Init().InfiniteTimeLeftInSecs(), 280, 20);
}

}  // namespace
}  // namespace Quindle
