/*
 * Checks the player's record against the key-value store beneath it: defaults, stored forms,
 * limits and the order of storing and telling. A test changes the record through User(), then
 * reads the raw text through Store(), or reopens the store to prove that a value survived. Values
 * put directly into the store reach the record only after Init. Rules that depend on configuration
 * are given it through UseBundle before the calls they govern.
 */
#include "core/player/quests_feature.h"
#include "core/util/time_stamps.h"
#include "core/vocabulary/unforced_ftue_event.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

using PlayerData = PlayerFixture;

TEST_F(PlayerData, AFreshPlayerHasTheDefaultsAndNoKeys) {
  EXPECT_TRUE(User().IsFirstTimeUser());
  EXPECT_EQ(User().CoinsCount(), 150);
  EXPECT_EQ(User().Lives().LivesCount(), 5);
  EXPECT_EQ(User().AllBoosterQuantity(), 3 * 2 + 5 * 3);
  // Defaults are answered without being written, so reading a fresh record leaves the store empty.
  EXPECT_TRUE(Store().Entries().empty());

  // This start-up draws a segment and stores it, so that later runs keep the same one.
  LocalDataManager::Instance().Init();
  EXPECT_NE(User().UserSegment(), eUserSegment::NONE);
  EXPECT_EQ(Store().GetString("UserSegment"), EnumName(User().UserSegment()));
}

TEST_F(PlayerData, AMalformedValueCostsOnlyItself) {
  // Each bad value falls back alone: coins return to 150, the unknown segment to NONE, and the
  // unknown event name is skipped while OnMapVisit beside it counts. The "0" is a valid quantity
  // and must not be taken for a missing one.
  Store().LoadData(Json::Object({{"CoinsCount", "lots"},
                                 {"UserSegment", "SEGMENT_Z"},
                                 {"QuestsFeature", "{"},
                                 {"UnforcedFtueData", "Nonsense,OnMapVisit"},
                                 {"MeteorShower", "0"},
                                 {"GoogleUserId", "secret-id"},
                                 {"CurrentMatchThreeLevel", "12"}}));
  User().Init();
  EXPECT_EQ(User().CoinsCount(), 150);
  EXPECT_EQ(User().UserSegment(), eUserSegment::NONE);
  EXPECT_TRUE(User().IsUnforcedFtueEventComplete(eUnforcedFtueEvent::OnMapVisit));
  EXPECT_EQ(User().BoosterQuantity(BoostType::MeteorShower), 0);
  EXPECT_EQ(User().CurrentMatchThreeLevel(), 12);
  // The load may log what it rejects, but an account id must not appear there.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret-id")));
}

TEST_F(PlayerData, ListsAndQuestsKeepTheirStoredForms) {
  // The repeated "a" is stored once, giving "a~b". Events are stored in the order they were
  // completed.
  for (const char* id : {"a", "b", "a"}) User().GamePromoInstallRewarded(id);
  User().UnforcedFtueEventComplete(eUnforcedFtueEvent::OnTrashFill);
  User().UnforcedFtueEventComplete(eUnforcedFtueEvent::OnMapVisit);
  const QuestSaveData quest{.SlotId = 1, .QuestData = {.Id = "q"}};
  // The empty entry is skipped, so a single quest is stored.
  User().AddOrModifyQuest({std::nullopt, quest});
  User().GiveQuestReward(quest);
  Store().SyncPendingData();
  ReopenStore();

  EXPECT_EQ(Store().GetString("GamesInstallRewarded"), "a~b");
  EXPECT_EQ(Store().GetString("UnforcedFtueData"), "OnTrashFill,OnMapVisit");
  EXPECT_THAT(Store().GetString("QuestsFeature"), testing::StartsWith(R"({"QuestSaveData":[{"SlotId":1,)"));
  ASSERT_EQ(User().QuestsFeature().QuestSaveData.size(), 1u);
  EXPECT_TRUE(User().QuestsFeature().QuestSaveData[0].RewardGiven);
}

TEST_F(PlayerData, RewritingUnchangedQuestsLeavesThemUnsyncedAndCountsTwiceTowardsAnUpload) {
  backend.online = true;
  const QuestSaveData quest{.SlotId = 1, .QuestData = {.Id = "q"}};
  User().AddOrModifyQuest({quest});
  Store().SyncPendingData();
  // Looks the entry up afresh and copies it, so each call sees the current flag and text. The key
  // must already be stored, because the search result is dereferenced unchecked.
  const auto quests = [] { return *std::ranges::find(Store().Entries(), "QuestsFeature", &DataItem::DataKey); };
  ASSERT_TRUE(quests().IsSync);
  const std::string stored = quests().DataValue.value();

  User().AddOrModifyQuest({quest});
  EXPECT_FALSE(quests().IsSync);
  EXPECT_EQ(quests().DataValue, stored);

  // With the two changes the quests made, five more fill a batch of eight.
  const std::size_t sent = backend.calls.size();
  for (int value = 1; value <= 5; ++value) Store().SetInt("A", value);
  EXPECT_EQ(backend.calls.size(), sent);
  // The quests' 2 changes and the 5 values above make 7, which sends nothing; this value is the
  // eighth.
  Store().SetInt("A", 6);
  ASSERT_EQ(backend.calls.size(), sent + 1);
  // Quests travel as the stored text, one JSON string, not as a nested object.
  EXPECT_EQ(backend.calls.back().request.attributes["jsonData"]["QuestsFeature"], Json(stored));
}

TEST_F(PlayerData, CoinsAreNeverOverspentAndBoostersNeedACatalogueRow) {
  Object listener;
  int changes = 0;
  User().MainUIUpdateCallback.Add(listener, [&] { ++changes; });
  User().BoosterCountUpdate.Add(listener, [&] { ++changes; });
  User().Init();

  // The balance is 150, so taking 151 is refused whole: no coins move, no listener is called and
  // nothing is stored. The booster without a catalogue row and the star box that was never earned
  // are ignored just as quietly.
  EXPECT_FALSE(User().AddCoins(-151));
  User().AddBooster(BoostType::Drill, 1);
  User().ConsumeStarBox();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Store().Entries().empty());

  // Spending exactly the balance is allowed and leaves 0.
  EXPECT_TRUE(User().AddCoins(-150));
  User().AddBooster(BoostType::Shovel, 2);
  User().RemoveBooster(BoostType::Shovel, 1);
  EXPECT_EQ(changes, 3);
  ReopenStore();
  EXPECT_EQ(User().CoinsCount(), 0);
  // The default of 3, plus 2, minus 1. Together with the coins that was three calls and three
  // notifications.
  EXPECT_EQ(User().BoosterQuantity(BoostType::Shovel), 4);
}

TEST_F(PlayerData, StarsAndLevelsFillChestsAndLifetimeTotals) {
  UseBundle({{"REWARDS_BOX_CONFIG", R"({"StarBoxStarCount": 10, "LevelChestLevelCount": 2})"}});
  User().SetCurrentMatchThreeLevel(7);
  User().AddStars(2);
  User().AddLevelScore(500);
  // The 2 stars and 500 points come on top of 15 stars and 6000 points credited to a player at
  // level 7.
  EXPECT_EQ(User().TotalStars(), 17);
  EXPECT_EQ(User().TotalScore(), 6500);

  // 2 + 23 = 25 stars. One call stacks at most one box, so 10 are taken and 15 remain, although
  // they would fill another.
  User().AddStars(23);
  EXPECT_EQ(User().StackedStarBoxes(), 1);
  EXPECT_EQ(User().StarsCollected(), 15);
  // Three levels at two per chest give one chest and leave one level over.
  for (int level = 0; level < 3; ++level) User().AddLevel();
  EXPECT_EQ(User().StackedLevelChest(), 1);
  EXPECT_EQ(User().LevelsCompleted(), 1);
}

TEST_F(PlayerData, SpendingMovesThroughTheBrackets) {
  // The running totals are 0.75, 1.00, 10.00, 10.50, 100.00 and 100.01. Reaching 1 makes a low
  // spender, while the next two brackets need more than 10 and more than 100. A price counts with
  // or without its currency sign.
  const std::pair<const char*, const char*> steps[] = {
      {"$0.75", "non_spender"},   {"0.25", "low_spender"},     {"$9", "low_spender"},
      {"$0.5", "medium_spender"}, {"89.50", "medium_spender"}, {"$0.01", "high_spender"},
  };
  for (const auto& [price, bracket] : steps) {
    User().AddIAPDetails(price);
    EXPECT_EQ(User().GetSpenderBracket(), bracket) << price;
  }
}

TEST_F(PlayerData, FreeAdsAreCappedByTheLocalDayAndTheCountry) {
  UseBundle({{"REWARDS_BOX_CONFIG", R"({"AdWatchFreeCoinsCap": 1, "TopTAdWatchFreeCoinsCap": 2})"},
             {"MISCELLANEOUS_CONFIG", R"({"AdsConfig": {"TopTierCountries": ["DE"]}})"}});
  WallClock::SetZone("+11:00");  // 23:00
  User().UpdateFreeCoinsAdWatch();
  EXPECT_FALSE(User().CanGetFreeCoinsAd());
  // The country raises the cap from 1 to 2 at once, so the ad already watched no longer blocks.
  User().AssignCountry("DE");
  EXPECT_TRUE(User().CanGetFreeCoinsAd());
  User().UpdateFreeCoinsAdWatch();
  EXPECT_FALSE(User().CanGetFreeCoinsAd());
  // Local midnight passes while the UTC day stays the same. The count restarts, so the next ad is
  // number 1 and not 3.
  WallClock::Advance(TimeSpan::FromHours(1));
  EXPECT_TRUE(User().CanGetFreeCoinsAd());
  User().UpdateFreeCoinsAdWatch();
  EXPECT_EQ(User().FreeAdRewards().FreeCoinAdCount(), 1);
}

TEST_F(PlayerData, AFinishedTutorialNeverRestarts) {
  UseBundle({{"FTUE_SCRIPT_CONFIG", R"({"StagesData": [{}]})"}});
  EXPECT_TRUE(User().IsFtueRunning());
  User().UpdateFtueStageProgress(1);
  EXPECT_FALSE(User().IsFtueRunning());
  // A longer script arrives after the only stage was finished. Completion has to be remembered by
  // itself, since comparing progress 1 with two stages would start the tutorial again.
  UseBundle({{"FTUE_SCRIPT_CONFIG", R"({"StagesData": [{}, {}]})"}});
  User().Init();
  EXPECT_FALSE(User().IsFtueRunning());
}

TEST_F(PlayerData, LivesStreaksAndTheStarterPackKeepTheirRecords) {
  UseBundle({{"MISCELLANEOUS_CONFIG", R"({"MaxLives": 5})"}});
  const std::string start = Util::FileTimeText(WallClock::UtcNow());
  // A reference to the record itself, so it shows what the later calls change.
  LivesSaveData& lives = User().Lives();
  User().DeductLive();
  WallClock::Advance(TimeSpan::FromMinutes(5));
  User().DeductLive();
  EXPECT_EQ(lives.LivesCount(), 3);
  // The time stamp marks the first life lost from a full set. A second loss must not move it, or
  // the wait for the first would start over; a full set clears it.
  EXPECT_EQ(lives.LivesTimeStamp(), start);
  User().AddAllLives();
  EXPECT_EQ(lives.LivesCount(), 5);
  EXPECT_EQ(lives.LivesTimeStamp(), "");
  lives.SetLivesCount(0);
  User().DeductLive();
  EXPECT_EQ(lives.LivesCount(), 0);

  User().AddInfinteLives(600);
  const std::string infiniteStart = lives.InfiniteStartTime();
  WallClock::Advance(TimeSpan::FromMinutes(5));
  // Added during a running period, this extends it to 600 + 300 = 900 and keeps the start.
  User().AddInfinteLives(300);
  EXPECT_EQ(lives.InfiniteStartTime(), infiniteStart);
  EXPECT_EQ(lives.InfiniteDuration(), 900);
  User().InfinteLivesOver();
  // The end is stored as an empty text and a zero; the defaults given here would show a removed
  // key.
  EXPECT_EQ(Store().GetString("InfiniteStartTime", "absent"), "");
  EXPECT_EQ(Store().GetInt("InfiniteDuration", -1), 0);

  std::vector<int> streak;
  for (int claim = 0; claim < 7; ++claim) {
    User().DailyLoginClaimed("claim " + std::to_string(claim));
    streak.push_back(User().DailyBonusData().StreakDay());
  }
  // The streak starts at day 1, so the first claim leads to 2, and the claim after day 7 wraps to
  // 1.
  EXPECT_THAT(streak, testing::ElementsAre(2, 3, 4, 5, 6, 7, 1));
  EXPECT_EQ(Store().GetString("LastCollectedTime"), "claim 6");

  Object listener;
  int offers = 0;
  User().StarterPackStarted.Add(listener, [&] { ++offers; });
  User().InitStarterPack();
  const std::string offered = User().StarterPackInitTimestamp();
  WallClock::Advance(TimeSpan::FromMinutes(5));
  // A second call keeps the running offer: no new event and the same time stamp.
  User().InitStarterPack();
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Store().GetString("StarterPackInitTimestamp"), offered);
  User().ExpireStarterPack();
  EXPECT_EQ(Store().GetString("StarterPackInitTimestamp", "absent"), "");
}

TEST_F(PlayerData, ALevelIsStoredBeforeItsCompletionIsTold) {
  Object listener;
  std::vector<int> heard;
  // The listener reads the store, not the record, so it would hear the old level if the event came
  // before the write.
  User().OnLevelCompletion.Add(listener, [&] { heard.push_back(Store().GetInt("CurrentMatchThreeLevel")); });
  User().OnLevelComplete();
  User().OnLevelComplete();
  EXPECT_THAT(heard, testing::ElementsAre(2, 3));

  User().AssignGoogleUserId("");
  EXPECT_FALSE(Store().HasKey("GoogleUserId"));
  User().AssignAppleUserId("apple-1");
  EXPECT_EQ(Store().GetString("AppleUserId"), "apple-1");
  // This draw alone changes only the record in memory; nothing is stored for it.
  User().AssignRandomUserSegment();
  EXPECT_NE(User().UserSegment(), eUserSegment::NONE);
  EXPECT_FALSE(Store().HasKey("UserSegment"));
}

}  // namespace
}  // namespace Quindle
