/*
 * Draws at most one quest for each slot, keeps it until its end stamp passes, and writes the set
 * back through the player. Init builds the manager, and OnInit sorts the saved quests into expired
 * ones, which it reports, and running ones, which return to their slots, before it fills the gaps.
 * After a level UpdateQuestTarget adds the tallies of MetaIngameDataBridge, and CollectReward pays
 * a completed quest once. Until Init has built the manager, Instance gives null.
 */
#include "economy/quests/daily_quest_manager.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/game_items_name_pics.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/save/custom_data_manager.h"
#include "core/util/name_aliases.h"
#include "core/util/time_stamps.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"
#include "platform/data/numbers.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr int MAX_SLOTS = 16;

std::optional<DailyQuestManager>& Current() { return PerLaunch<std::optional<DailyQuestManager>>(); }

bool AwaitsCollection(const std::optional<QuestSaveData>& quest) {
  return quest && quest->IsQuestCompleted() && !quest->RewardGiven;
}

template <class Key, class Wanted>
int Sum(const std::map<Key, int>& tallies, Wanted wanted) {
  int sum = 0;
  for (const auto& [key, count] : tallies) sum += wanted(key) ? count : 0;
  return sum;
}

int CountInLevel(const QuestData& quest) {
  const MetaIngameDataBridge& level = MetaIngameDataBridge::Instance();
  const std::string& item = quest.ItemToCollect;
  const bool any = item == DailyQuestManager::ANY_ITEM;
  switch (quest.ItemType) {
    case eQuestItemType::GAME_COLOR_ELEMENTS:
      return Sum(level.ColorItemsDestroyed, [&](int color) { return any || color == ParseInt(item); });
    case eQuestItemType::BOOSTERS:
      return Sum(level.BoostersUsed, [&](BoostType type) { return any || type == Util::FindBoostType(item); });
    case eQuestItemType::POWERUPS:
      return Sum(level.GameItemsDestroyed, [&](ItemsTypes type) {
        // ANY stands for the types that have an entry in ItemsPicAndName, not for everything
        // tallied.
        return any ? GameItemsNamePics::ItemsPicAndName().Find(type) != nullptr : type == Util::FindItemType(item);
      });
  }
  return 0;
}

void SendAnalyticsEvent(const QuestSaveData& record) {
  // A completed quest reports 100 however far its count ran over; otherwise 3 of 12 gives 25. The
  // floor of 1 keeps a target of 0 from dividing by zero.
  const float completion = record.IsQuestCompleted()
                               ? 100
                               : 100.f * record.CurrentTargetCount / std::max(record.QuestData.TargetCollection, 1);
  // Gems count only once collected: a quest that was completed but never paid reports 0 with a
  // completion of 100.
  CustomAnalyticsEvent::LogEvent("event_dailyquest_over",
                                 {{"quest_id", record.QuestData.Id},
                                  {"slot_id", record.SlotId},
                                  {"gems_earned", record.RewardGiven ? record.QuestData.Reward.CoinReward : 0},
                                  {"completion_percentage", completion}},
                                 true, true);
}

}  // namespace

void DailyQuestManager::Init() {
  if (Current() || Player().CurrentMatchThreeLevel() < LoadedGameConfigurations::Instance().QuestConfig()->MinLevelReq)
    return;
  Current().emplace().OnInit();
}

DailyQuestManager* DailyQuestManager::Instance() { return Current() ? &*Current() : nullptr; }

void DailyQuestManager::OnRefreshData() { Current().reset(); }

int DailyQuestManager::RewardsWaiting() {
  return Current() ? static_cast<int>(std::ranges::count_if(Current()->currentRunnigQuests, AwaitsCollection)) : 0;
}

void DailyQuestManager::OnInit() {
  const auto config = LoadedGameConfigurations::Instance().QuestConfig();
  // Keeps resize from a negative or huge count: -1 gives 0 slots, 40 gives 16.
  const int maxSlots = std::clamp(config->QuestSlots, 0, MAX_SLOTS);
  currentRunnigQuests.resize(maxSlots);
  std::map<int, std::string> lastDaySlotQuests;
  for (const QuestSaveData& saved : Player().QuestsFeature().QuestSaveData) {
    // Expiry is tested before the slot, so a quest whose slot the configuration no longer has is
    // still reported when it ends.
    if (WallClock::UtcNow() >= Util::ParseFileTime(saved.EndTimeStamp)) {
      lastDaySlotQuests[saved.SlotId] = saved.QuestData.Id;
      SendAnalyticsEvent(saved);
    } else if (saved.SlotId >= 0 && saved.SlotId < maxSlots) {
      currentRunnigQuests[saved.SlotId] = saved;
    }
  }

  bool changed = !lastDaySlotQuests.empty();
  for (int slot = 0; slot < maxSlots; ++slot) {
    if (currentRunnigQuests[slot]) continue;
    const auto last = lastDaySlotQuests.find(slot);
    std::vector<QuestData> candidates;
    // The quest that has just expired in the slot is barred from it: with A and B eligible and A
    // expired, B is drawn. If A is the only one, the slot stays empty.
    std::ranges::copy_if(config->Quests, std::back_inserter(candidates), [&](const QuestData& quest) {
      return quest.SlotID == slot && QuestCanBeExecuted(quest) &&
             (last == lastDaySlotQuests.end() || last->second != quest.Id);
    });
    if (candidates.empty()) continue;
    currentRunnigQuests[slot] =
        GetNewSavedQuest(candidates[Random::Range(0, static_cast<int>(candidates.size()))], WallClock::Now());
    changed = true;
  }
  if (changed) SaveRunningQuestData();
}

bool DailyQuestManager::QuestCanBeExecuted(const QuestData& quest) {
  const int level = Player().CurrentMatchThreeLevel();
  // A negative bound means no limit, and both bounds are inclusive: 10 and -1 admit level 10 and
  // up.
  if ((quest.MinLevel >= 0 && level < quest.MinLevel) || (quest.MaxLevel >= 0 && level > quest.MaxLevel)) return false;
  if (quest.ItemType != eQuestItemType::BOOSTERS || quest.ItemToCollect == ANY_ITEM) return true;
  // Read as the level's tallies read it, old names included, or a quest could count yet never be drawn.
  const auto booster = Util::FindBoostType(quest.ItemToCollect);
  return booster && Player().BoosterQuantity(*booster) >= quest.MinimumInventory;
}

QuestSaveData DailyQuestManager::GetNewSavedQuest(const QuestData& quest, DateTime now) {
  // Goes to tomorrow, cuts the time off and only then converts to UTC, so the end is local
  // midnight: a quest drawn at 23:50 runs for ten minutes.
  return {quest.SlotID, Util::FileTimeText(WallClock::ToUtc(now.AddDays(1).Date())), quest};
}

void DailyQuestManager::UpdateQuestTarget() {
  for (auto& quest : currentRunnigQuests) {
    // Adds rather than sets, so a second call for the same level would count its tallies twice.
    if (quest) quest->CurrentTargetCount += CountInLevel(quest->QuestData);
  }
  SaveRunningQuestData();
}

std::optional<int> DailyQuestManager::CollectReward(int slot) {
  // A reference, so that the mark below lands in the running quest. The at call throws for a slot
  // outside the vector.
  auto& quest = currentRunnigQuests.at(slot);
  if (!AwaitsCollection(quest)) return std::nullopt;
  quest->RewardGiven = true;
  const int coins = std::max(quest->QuestData.Reward.CoinReward, 0);
  // The mark and the coins are saved together: a kill between them must neither lose the coins nor pay twice.
  CustomDataManager::Instance()->InOneWrite([&] {
    Player().GiveQuestReward(*quest);
    Player().AddCoins(coins, true, true);
  });
  return coins;
}

void DailyQuestManager::SaveRunningQuestData() const { Player().AddOrModifyQuest(currentRunnigQuests); }

}  // namespace Quindle
