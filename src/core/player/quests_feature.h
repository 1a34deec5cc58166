// The running daily quests as they are saved: one JSON text under "QuestsFeature".
#pragma once

#include <string>
#include <vector>

#include "core/config/records/quest_config_data.h"
#include "platform/data/record.h"

namespace Quindle {

struct QuestSaveData {
  int SlotId = 0;
  std::string EndTimeStamp{};  // a file time
  Quindle::QuestData QuestData{};
  int CurrentTargetCount = 0;
  bool RewardGiven = false;

  bool IsQuestCompleted() const { return CurrentTargetCount >= QuestData.TargetCollection; }
};
QUINDLE_RECORD(QuestSaveData, SlotId, EndTimeStamp, QuestData, CurrentTargetCount, RewardGiven)

struct QuestsFeature {
  std::vector<Quindle::QuestSaveData> QuestSaveData{};
};
QUINDLE_RECORD(QuestsFeature, QuestSaveData)

}  // namespace Quindle
