// The power rush's weekly calendar. Part of the game-events record.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/items_types.h"
#include "platform/data/record.h"

namespace Quindle {

struct TierReward {
  std::vector<ItemsTypes> BoosetersList{};  // the powerups dropped on the board
};
QUINDLE_RECORD(TierReward, BoosetersList)

struct PowerRushSingleEvent {
  std::string Id{};
  bool IsActive = false;
  std::string StartDay{};  // an English weekday name
  std::string EndDay{};
  std::vector<TierReward> TierRewards{};  // tier 1 first
  std::vector<std::string> TierRewardsImagePath{};
};
QUINDLE_RECORD(PowerRushSingleEvent, Id, IsActive, StartDay, EndDay, TierRewards, TierRewardsImagePath)

struct PowerRushConfig {
  int TierChangeShowcaseLevel = 0;
  int UnlockLevel = 0;
  std::vector<PowerRushSingleEvent> AllEvents{};
};
QUINDLE_RECORD(PowerRushConfig, TierChangeShowcaseLevel, UnlockLevel, AllEvents)

}  // namespace Quindle
