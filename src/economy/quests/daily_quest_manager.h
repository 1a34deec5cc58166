// The day's quests, one a slot: it draws them, adds each level's tallies to them, and saves them. They end at the local
// midnight after their draw. There is no manager below the level that unlocks them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/player/quests_feature.h"
#include "platform/time/date_time.h"

namespace Quindle {

class DailyQuestManager {
 public:
  static constexpr char ANY_ITEM[] = "ANY";

  // Makes the manager if there is none, replacing the quests that have expired.
  static void Init();
  // Null when there is none. Do not keep it.
  static DailyQuestManager* Instance();
  // Drops the manager; the next Init builds one from the saved quests.
  static void OnRefreshData();
  // Completed and not yet collected; 0 without a manager.
  static int RewardsWaiting();

  static bool QuestCanBeExecuted(const QuestData& quest);
  static QuestSaveData GetNewSavedQuest(const QuestData& quest, DateTime now);

  const std::vector<std::optional<QuestSaveData>>& CurrentRunningQuest() const { return currentRunnigQuests; }
  // After a level.
  void UpdateQuestTarget();
  // Pays the slot's quest, without telling the top bar. None unless it is completed and unpaid.
  std::optional<int> CollectReward(int slot);

 private:
  void OnInit();
  void SaveRunningQuestData() const;

  std::vector<std::optional<QuestSaveData>> currentRunnigQuests;
};

}  // namespace Quindle
