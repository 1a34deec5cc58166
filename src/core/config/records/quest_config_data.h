// QUEST_CONFIG: the daily quests that can be drawn.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/data/record.h"

namespace Quindle {

enum class eQuestDurationType { DAILY, SPECIFIC_DURATION };
QUINDLE_ENUM_NAMES(eQuestDurationType, DAILY, SPECIFIC_DURATION)

enum class eQuestItemType { GAME_COLOR_ELEMENTS, BOOSTERS, POWERUPS };
QUINDLE_ENUM_NAMES(eQuestItemType, GAME_COLOR_ELEMENTS, BOOSTERS, POWERUPS)

struct QuestData {
  std::string Id{};
  int SlotID = 0;
  eQuestDurationType Type{};
  int DurationInHrs = 0;
  eQuestItemType ItemType{};
  std::string ItemToCollect{};  // "ANY", a colour number, or the name of a booster or powerup
  int MinimumInventory = 0;
  GenericRewardData Reward{};
  int TargetCollection = 0;
  int MinLevel = -1;  // a negative bound is open
  int MaxLevel = -1;
};
QUINDLE_RECORD(QuestData, Id, SlotID, Type, DurationInHrs, ItemType, ItemToCollect, MinimumInventory, Reward,
               TargetCollection, MinLevel, MaxLevel)

struct QuestConfigData {
  std::vector<QuestData> Quests{};
  int QuestSlots = 0;
  int MinLevelReq = 0;
};
QUINDLE_RECORD(QuestConfigData, Quests, QuestSlots, MinLevelReq)

}  // namespace Quindle
