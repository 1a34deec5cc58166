/*
 * Checks the daily quests against a small configuration with two slots. A test saves running
 * quests with chosen end times and counts, lets the manager start as on an arrival, and then reads
 * the drawn quests, the wallet and the analytics events. Tallies of a level go to the bridge
 * singleton first, and UpdateQuestTarget carries them over to the quests. Manager and bridge
 * outlive a single test, so the fixture resets them around each one.
 */
#include "economy/quests/daily_quest_manager.h"

#include "core/config/loaded_game_configurations.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/util/time_stamps.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

// "Bomb" is an old name of the rainbow booster.
constexpr const char* QUESTS = R"({"QuestSlots": 2, "MinLevelReq": 3, "Quests": [
  {"Id": "Q1", "SlotID": 0, "ItemType": 0, "ItemToCollect": "2", "TargetCollection": 50, "Reward": {"CoinReward": 15}},
  {"Id": "Q2", "SlotID": 0, "ItemType": 2, "ItemToCollect": "ANY", "TargetCollection": 5, "Reward": {"CoinReward": 20}},
  {"Id": "Q5", "SlotID": 1, "ItemType": 1, "ItemToCollect": "Bomb", "MinimumInventory": 2, "TargetCollection": 1},
  {"Id": "Q6", "SlotID": 1, "ItemType": 1, "ItemToCollect": "ANY", "TargetCollection": 3},
  {"Id": "Q7", "SlotID": 1, "ItemType": 1, "ItemToCollect": "NoSuchBooster", "TargetCollection": 1},
  {"Id": "Q8", "SlotID": 1, "ItemType": 0, "ItemToCollect": "ANY", "TargetCollection": 1, "MinLevel": 5}]})";

using Value = std::variant<std::string, std::int64_t, double>;

// The name must be among the parameters, because the found iterator is dereferenced directly. The
// variant keeps the type, so a comparison with Value(std::int64_t{1}) fails if the event carries 1
// as a double.
Value Of(const AnalyticsParameters& parameters, std::string_view name) {
  return std::ranges::find(parameters, name, &AnalyticsParameter::name)->value;
}

struct Quests : PlayerFixture {
  Quests() {
    UseBundle({{"QUEST_CONFIG", QUESTS}, {"FTUE_SCRIPT_CONFIG", "{}"}});
    // Level 3 is the lowest that MinLevelReq lets in, and it leaves Q8, which asks for level 5,
    // closed.
    User().SetCurrentMatchThreeLevel(3);
    MetaIngameDataBridge::Instance().ClearItemsCollectionData();
    User().RemoveBooster(BoostType::Rainbow, User().BoosterQuantity(BoostType::Rainbow));
    CustomAnalyticsEvent::CheckDependencies();
  }
  ~Quests() override { DailyQuestManager::OnRefreshData(); }

  static const QuestData& Configured(std::string_view id) {
    const auto& quests = LoadedGameConfigurations::Instance().QuestConfig()->Quests;
    return *std::ranges::find(quests, id, &QuestData::Id);
  }
  static QuestSaveData Running(std::string_view id, DateTime end, int count = 0) {
    const QuestData& quest = Configured(id);
    return {quest.SlotID, Util::FileTimeText(end), quest, count};
  }
  // The manager of a fresh arrival on the meta screens.
  static DailyQuestManager& Arrive() {
    DailyQuestManager::OnRefreshData();
    DailyQuestManager::Init();
    return *DailyQuestManager::Instance();
  }
  static std::string IdIn(int slot) {
    return DailyQuestManager::Instance()->CurrentRunningQuest().at(slot)->QuestData.Id;
  }
  // Collects over the whole test, not since the last call, so a second arrival that reports
  // nothing leaves the size unchanged.
  std::vector<AnalyticsParameters> Reports() const {
    std::vector<AnalyticsParameters> reports;
    for (const auto& event : analytics.events) {
      if (event.name == "event_dailyquest_over") reports.push_back(event.parameters);
    }
    return reports;
  }
};

TEST_F(Quests, ExpiredOnesAreReportedOnceAndTheirSlotsDrawAnotherQuest) {
  User().AddBooster(BoostType::Rainbow, 2);
  const DateTime yesterday = WallClock::UtcNow().AddHours(-12);
  // Both ended twelve hours ago. Q1 stands at 20 of 50, which is the 40.0 percent expected below,
  // and Q5 at 1 of 1, which is 100.0. An expired quest is not drawn again at once, so slot 0 is
  // left with Q2.
  User().AddOrModifyQuest({Running("Q1", yesterday, 20), Running("Q5", yesterday, 1)});

  Arrive();
  EXPECT_EQ(IdIn(0), "Q2");
  EXPECT_EQ(IdIn(1), "Q6");  // Q7 names no booster and Q8 wants level 5
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(Of(reports[0], "quest_id"), Value(std::string("Q1")));
  EXPECT_EQ(Of(reports[0], "completion_percentage"), Value(40.0));
  EXPECT_EQ(Of(reports[1], "slot_id"), Value(std::int64_t{1}));
  EXPECT_EQ(Of(reports[1], "completion_percentage"), Value(100.0));

  Arrive();
  EXPECT_EQ(IdIn(0), "Q2");
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(Quests, ABoosterQuestWaitsForItsLevelRangeAndTheBoostersItNeeds) {
  EXPECT_FALSE(DailyQuestManager::QuestCanBeExecuted(Configured("Q5")));
  // One rainbow booster is still below the minimum of 2; the second one opens the quest.
  User().AddBooster(BoostType::Rainbow, 1);
  EXPECT_FALSE(DailyQuestManager::QuestCanBeExecuted(Configured("Q5")));
  User().AddBooster(BoostType::Rainbow, 1);
  EXPECT_TRUE(DailyQuestManager::QuestCanBeExecuted(Configured("Q5")));
  EXPECT_FALSE(DailyQuestManager::QuestCanBeExecuted(Configured("Q7")));

  EXPECT_FALSE(DailyQuestManager::QuestCanBeExecuted(Configured("Q8")));
  User().SetCurrentMatchThreeLevel(5);
  EXPECT_TRUE(DailyQuestManager::QuestCanBeExecuted(Configured("Q8")));
  User().SetCurrentMatchThreeLevel(2);
  // Below the MinLevelReq of 3 Init makes no manager, so Instance() is null there.
  DailyQuestManager::Init();
  EXPECT_EQ(DailyQuestManager::Instance(), nullptr);
}

TEST_F(Quests, ALevelAddsItsTalliesPastTheTargetAndACompletedQuestPaysOnce) {
  const DateTime tonight = WallClock::UtcNow().AddHours(6);
  User().AddOrModifyQuest({Running("Q1", tonight, 48), Running("Q6", tonight)});
  DailyQuestManager& quests = Arrive();
  MetaIngameDataBridge& level = MetaIngameDataBridge::Instance();
  // Q1 collects item 2 and goes from 48 to 58, with no cap at its target of 50. The single piece
  // of item 1 does not count.
  for (int piece = 0; piece < 10; ++piece) level.UpdateLevelItemsDestroyed(2, ItemsTypes::NONE);
  level.UpdateLevelItemsDestroyed(1, ItemsTypes::NONE);
  level.UpdateBoosterUsed(BoostType::Shovel, 1);
  // For ANY the kinds add up: 1 shovel and 2 rainbow boosters make the 3 that Q6 needs.
  level.UpdateBoosterUsed(BoostType::Rainbow, 2);
  quests.UpdateQuestTarget();

  EXPECT_EQ(quests.CurrentRunningQuest()[0]->CurrentTargetCount, 58);
  EXPECT_EQ(quests.CurrentRunningQuest()[1]->CurrentTargetCount, 3);
  EXPECT_EQ(DailyQuestManager::RewardsWaiting(), 2);
  const int coins = User().CoinsCount();
  EXPECT_EQ(quests.CollectReward(0), 15);
  EXPECT_EQ(quests.CollectReward(0), std::nullopt);
  EXPECT_EQ(User().CoinsCount(), coins + 15);

  // The payment is saved with its mark, so neither a kill nor a later arrival offers it again.
  ReopenStore();
  EXPECT_EQ(User().CoinsCount(), coins + 15);
  Arrive();
  EXPECT_TRUE(DailyQuestManager::Instance()->CurrentRunningQuest()[0]->RewardGiven);
  EXPECT_EQ(DailyQuestManager::RewardsWaiting(), 1);
}

TEST_F(Quests, OnlyTheCataloguesPowerupsCountForAnyPowerup) {
  User().AddOrModifyQuest({Running("Q2", WallClock::UtcNow().AddHours(6))});
  DailyQuestManager& quests = Arrive();
  MetaIngameDataBridge& level = MetaIngameDataBridge::Instance();
  // Five kinds and one plain piece are tallied, and 3 count: being a special kind is not enough
  // for ANY.
  for (const ItemsTypes kind : {ItemsTypes::EXPLOSIVE, ItemsTypes::VERTICAL_STRIPPED, ItemsTypes::TNT,
                                ItemsTypes::INGREDIENT, ItemsTypes::DIRECT_COLLECT}) {
    level.UpdateLevelItemsDestroyed(0, kind);
  }
  level.UpdateLevelItemsDestroyed(0, ItemsTypes::NONE);
  quests.UpdateQuestTarget();
  EXPECT_EQ(quests.CurrentRunningQuest()[0]->CurrentTargetCount, 3);
}

TEST_F(Quests, AQuestDrawnAtOneMinuteToMidnightEndsAtMidnight) {
  WallClock::SetZone("+02:00");
  WallClock::Set(DateTime(2026, 3, 10, 21, 59));  // 23:59 on the device
  DailyQuestManager::Init();
  const std::string drawn = IdIn(0);
  // Midnight on the device is 22:00 UTC, so the end follows the device's zone and the quest lives
  // for one minute rather than a day.
  EXPECT_EQ(DailyQuestManager::Instance()->CurrentRunningQuest()[0]->EndTimeStamp,
            Util::FileTimeText(DateTime(2026, 3, 10, 22)));

  WallClock::Advance(TimeSpan::FromSeconds(59));
  Arrive();
  EXPECT_TRUE(Reports().empty());
  // At 22:00:00 exactly the quest is over: the end itself no longer belongs to it, while 59
  // seconds after the draw it was still running.
  WallClock::Advance(TimeSpan::FromSeconds(1));
  Arrive();
  EXPECT_EQ(Reports().size(), 2u);
  EXPECT_NE(IdIn(0), drawn);
}

}  // namespace
}  // namespace Quindle
