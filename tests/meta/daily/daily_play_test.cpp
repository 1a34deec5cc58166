// What a day brings: the login reward, the quests and the news.

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/news/news_manager.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

constexpr int DAY = 24 * 60 * 60;

using DailyLogin = MetaTest;

TEST_F(DailyLogin, SevenDaysPayTheirSevenRewardsOnceAndTheWeekBeginsAgain) {
  Launch({.level = 2});
  const auto week = LoadedGameConfigurations::Instance().RewardConfig()->DailyLoginReward;
  // Running totals: each day's reward is added to them, so an error on one day shows on that day.
  int coins = COINS, boosters = Player().AllBoosterQuantity();
  for (const GenericRewardData& reward : week) {
    game->Tap("DailyRewardIcon");
    // The second tap comes while the first is being dealt with, and must not pay again.
    DoubleTap("Claim");
    game->Run("home");
    for (const BoostersCountData& given : reward.Boosters) boosters += given.Count;
    ExpectCoins(coins += reward.CoinReward);
    EXPECT_EQ(Player().AllBoosterQuantity(), boosters);
    EXPECT_FALSE(game->IsShown("DailyRewardIcon"));
    // Moves the clock on by a day as well, which makes the next reward due.
    game->Restart(DAY);
    game->Run("home");
  }
  EXPECT_EQ(week.size(), 7u);
  // The seventh restart has led into an eighth day, which counts as day 1 again.
  EXPECT_EQ(Player().DailyBonusData().StreakDay(), 1);
}

TEST_F(DailyLogin, TheDayTurnsAtLocalMidnight) {
  // Half past six in the evening there.
  Launch({.now = "2026-03-04T23:30:00", .zone = "America/New_York", .level = 2});
  game->Run("tap DailyRewardIcon\ntap Claim\nhome");
  // Five hours later it is 23:30 there and still the same day, although midnight UTC has passed.
  // One more hour makes it 00:30, and the reward is offered.
  for (const auto& [hours, offered] : {std::pair{5, false}, {1, true}}) {
    game->Restart(hours * 3600);
    game->Run("home");
    EXPECT_EQ(game->IsShown("DailyRewardIcon"), offered);
  }
}

TEST_F(DailyLogin, AClaimedDayShowsItsCoinsElseItsLivesElseItsFirstBooster) {
  // Day 1 has lives and boosters but no coins, day 2 has all three, and day 3 has boosters only.
  // The other four fill up the week.
  Configure("REWARDS_BOX_CONFIG", "DailyLoginReward", R"([
    {"CoinReward": 0, "Boosters": [{"BoosterType": 4, "Count": 2}], "InfiniteLivesDuration": 3600},
    {"CoinReward": 40, "Boosters": [{"BoosterType": 4, "Count": 2}], "InfiniteLivesDuration": 3600},
    {"CoinReward": 0, "Boosters": [{"BoosterType": 4, "Count": 2}, {"BoosterType": 2, "Count": 1}]},
    {"CoinReward": 10}, {"CoinReward": 10}, {"CoinReward": 10}, {"CoinReward": 10}])");
  Launch({.level = 2});
  // Claims three days and leaves the fourth open, so that the page shows claimed days beside one
  // that is not.
  for (int day = 0; day < 3; ++day) {
    game->Tap("DailyRewardIcon");
    DoubleTap("Claim");
    game->Run("home");
    game->Restart(DAY);
    game->Run("home");
  }
  game->Tap("DailyRewardIcon");
  game->Until([this] { return game->IsShown("Day1/Items/Item"); }, "the claimed days");
  // 3600 seconds of lives win over the boosters, on day 2 the coins win over both, and day 3 shows
  // the count of the first booster in its list.
  EXPECT_EQ(TextOf("Day1/Items"), "01h 00m");
  EXPECT_EQ(TextOf("Day2/Items"), "40");
  EXPECT_EQ(TextOf("Day3/Items"), "x2");
  // A day not yet claimed has no such item.
  EXPECT_FALSE(game->IsShown("Day4/Items/Item"));
}

class Quests : public MetaTest {
 protected:
  // The winning move finishes either quest of slot 0. Nothing finishes that of slot 1, and slot 2 has none.
  Quests() {
    Configure("QUEST_CONFIG", "MinLevelReq", "2");
    Configure("QUEST_CONFIG", "QuestSlots", "3");
    // Either quest of slot 0 may be drawn, so both need 3 pieces and pay 15 coins, and the tests
    // need not know which one it is. Having two also gives the next day another one to bring.
    Configure("QUEST_CONFIG", "Quests", R"([
      {"Id": "a", "SlotID": 0, "ItemType": 0, "ItemToCollect": "0", "TargetCollection": 3, "Reward": {"CoinReward": 15}},
      {"Id": "b", "SlotID": 0, "ItemType": 0, "ItemToCollect": "ANY", "TargetCollection": 3, "Reward": {"CoinReward": 15}},
      {"Id": "c", "SlotID": 1, "ItemType": 1, "ItemToCollect": "Shovel", "TargetCollection": 1}])");
  }

  void Visit() { game->Run("home\ntap InboxTab\ntap QuestsTab\nwait 0.5"); }
  static std::size_t Rows() { return Sight::Find("DailyQuests/Quest").size(); }
  // The quest that comes first among those running. There has to be one, so it cannot be asked
  // after midnight has ended them.
  static std::string FirstQuest() { return DailyQuestManager::Instance()->CurrentRunningQuest()[0]->QuestData.Id; }
};

TEST_F(Quests, OneFinishedInALevelPaysOnceAndTheNextDayBringsAnother) {
  Launch({.zone = "Asia/Tokyo", .level = 2});
  const std::string today = FirstQuest();
  Visit();
  // Three slots but two rows, because slot 2 has no quest to show.
  EXPECT_EQ(Rows(), 2u);
  // On an unfinished quest the same button leads into the next level instead of paying.
  game->Tap("QuestReward");
  AwaitPopup(eGamePopups::LEVEL_GOALS);
  WinALevel();
  Visit();
  const int coins = Player().CoinsCount();
  EXPECT_EQ(TextOf("Quest/Progress"), "3/3");
  game->Tap("QuestReward");
  game->Run("home");
  // The coins are counted again just before the claim, so that the level's own reward stays out of
  // the sum.
  ExpectCoins(coins + 15);

  // A later level saves the running quests over the stored ones.
  WinALevel();
  game->Restart();
  Visit();
  // Only the quest of slot 1 is left: the claimed one must not come back, neither from the store
  // nor through the save that the later level made.
  EXPECT_EQ(Rows(), 1u);
  EXPECT_EQ(DailyQuestManager::RewardsWaiting(), 0);

  // Signing in restarts the game from its splash screen, which is another chance for the claimed
  // quest to return.
  game->Run("home\ntap SettingsButton\ntap FacebookButton\nuntil nameField\nwait 0.5");
  game->Type("Ann\nwoof\n");
  game->Until([this] { return game->State()["scene"] == Json("splash"); }, "the sign-in's restart");
  Visit();
  EXPECT_EQ(Rows(), 1u);
  EXPECT_EQ(DailyQuestManager::RewardsWaiting(), 0);

  // Three hours carry the clock in Tokyo past midnight, so slot 0 changes to its other quest and
  // starts from nothing.
  game->Restart(3 * 3600);
  Visit();
  EXPECT_NE(FirstQuest(), today);
  EXPECT_EQ(TextOf("Quest/Progress"), "0/3");
}

TEST_F(Quests, MidnightOnTheScreenEndsThemUntilTheNextArrival) {
  Launch({.now = "2026-03-04T23:59:40", .level = 2});
  const std::string today = FirstQuest();
  Visit();
  // Twenty seconds from 23:59:40 reach midnight while the page is open. The rows go at once, but
  // new quests do not appear under the player's eyes.
  game->Wait(20);
  EXPECT_EQ(Rows(), 0u);
  // Entering a level and coming home again is the arrival that brings the new day's quests.
  game->Run("home\nenter");
  Visit();
  EXPECT_NE(FirstQuest(), today);
  EXPECT_EQ(TextOf("Quest/Progress"), "0/3");
}

TEST_F(Quests, ASavedOneWhoseSlotIsGoneIsDropped) {
  Launch({.level = 2});
  // Changed after the first launch, so that a quest for slot 1 has already been saved when the
  // restart reads the smaller number.
  Configure("QUEST_CONFIG", "QuestSlots", "1");
  game->Restart();
  Visit();
  EXPECT_EQ(Rows(), 1u);
}

using News = MetaTest;

TEST_F(News, ARewardIsGrantedOnceWhenItsStripHasFadedEvenIfThePageIsLeftMeanwhile) {
  Launch({.level = 2});
  const int shovels = Player().BoosterQuantity(BoostType::Shovel);
  EXPECT_EQ(TextOf("InboxTab/Badge"), "1");
  game->Run("tap InboxTab\ntap NewsTab\ntap news_welcome");
  DoubleTap("CollectBtn");
  // Short enough for the strip to be still fading: nothing has been paid and the badge is still
  // there.
  game->Wait(0.8);
  ExpectCoins(COINS);
  EXPECT_TRUE(game->IsShown("NewsTab/Badge"));
  // Leaves the page before the strip is gone. The reward must arrive all the same.
  game->Run("tap HomeTab\nwait 1");
  ExpectCoins(COINS + 30);
  EXPECT_FALSE(game->IsShown("InboxTab/Badge"));
  // First in the same session and then from what was saved: in both the topic counts as read and
  // collected.
  for (const char* then : {"home", "restart\nhome"}) {
    game->Run(then);
    EXPECT_FALSE(game->IsShown("InboxTab/Badge"));
    game->Run("tap InboxTab\ntap NewsTab\nwait 1");
    // The topic may still be open from the last visit, and is tapped only if it is not.
    if (!game->IsShown("Rewards")) game->Run("tap news_welcome\nwait 1");
    EXPECT_TRUE(game->IsShown("RewardsCollectedPanel"));
    EXPECT_FALSE(game->IsShown("Rewards/RewardsPanel"));
    EXPECT_EQ(Player().BoosterQuantity(BoostType::Shovel), shovels + 1);
    ExpectCoins(COINS + 30);
  }
}

TEST_F(News, TheRewardEventNamesTheLastCoinRewardAndEachBooster) {
  Launch({.level = 2});
  NewsManager::Instance().LoadData(Json::Parse(R"([
    {"jsonData": {"topic_id": "gift", "created_on": "3/1/2026 9:00:00 AM", "reward1_id": "Gems", "reward1_quantity": 5,
                  "reward2_id": "Shovel", "reward2_quantity": 2, "reward3_id": "Gems", "reward3_quantity": 7,
                  "reward4_id": "Drill", "reward4_quantity": 1}}])")
                                       .value());
  game->Run("tap InboxTab\ntap NewsTab\ntap gift\ntap CollectBtn\nwait 1.5");
  // Both coin rewards are paid, 5 + 7 = 12, while the event below carries only the last of them,
  // 7.
  EXPECT_EQ(Player().CoinsCount(), COINS + 12);
  std::vector<Json> events;
  // The log holds one JSON value on each line. If the file is missing there are no events, and the
  // count below fails.
  for (const std::string& line : SplitNonEmpty(Files::Read("analytics.jsonl").value_or(""), "\n")) {
    const Json entry = Json::Parse(line).value();
    if (entry["event"] == Json("news_reward")) events.push_back(entry["parameters"]);
  }
  ASSERT_EQ(events.size(), 1u);
  // The boosters are numbered among themselves: Drill is the fourth reward but the second booster.
  const std::pair<const char*, Json> expected[] = {{"gems_earned", Json(7)},
                                                   {"booster_name_1", Json("Shovel")},
                                                   {"booster_count_1", Json(2)},
                                                   {"booster_name_2", Json("Drill")},
                                                   {"booster_count_2", Json(1)}};
  for (const auto& [name, value] : expected) EXPECT_EQ(events[0][name], value) << name;
}

TEST_F(News, ABadTopicOrRewardIsSkippedAndTheRestGoesOn) {
  Launch({.level = 2});
  // The first topic's date cannot be read and the second entry is not an object at all. The third
  // is good but has an unknown reward, a negative amount and an unknown kind of content, next to
  // one reward that can be paid.
  NewsManager::Instance().LoadData(Json::Parse(R"([
    {"jsonData": {"topic_id": "undated", "created_on": "soon"}}, 7,
    {"jsonData": {"topic_id": "gift", "created_on": "3/1/2026 9:00:00 AM",
                  "reward1_id": "Unicorn", "reward1_quantity": 1, "reward2_id": "Gems", "reward2_quantity": -9,
                  "reward3_id": "Gems", "reward3_quantity": 7, "contents": [{"category": "hologram"}]}}])")
                                       .value());
  game->Run("tap InboxTab\ntap NewsTab\ntap gift\ntap CollectBtn\nwait 1.5");
  EXPECT_FALSE(game->IsShown("undated"));
  // Only the 7 coins count. The -9 must not be taken off either.
  EXPECT_EQ(Player().CoinsCount(), COINS + 7);
}

}  // namespace
}  // namespace Quindle
