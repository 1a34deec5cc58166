// The free booster and the free powerup that an ad earns inside a level. Part of the rewards record.
#pragma once

#include <vector>

#include "core/config/records/booster_reward_config.h"
#include "platform/data/record.h"

namespace Quindle {

struct FreePowerUpConfig {
  int PercentMovesCompleted = 0;
  int StartLevel = 0;
  BoosterRewardConfig PowerupReward{};
};
QUINDLE_RECORD(FreePowerUpConfig, PercentMovesCompleted, StartLevel, PowerupReward)

struct AdBoosterConfig {
  int NumBoosterAdInDay = 0;                              // negative: no offers at all
  bool AllBoostersZero = false;                           // offer when every stock is empty, not just one
  std::vector<BoosterRewardConfig> BoosterRewardsList{};  // by the level's number of in-level boosters, less one
  FreePowerUpConfig FreePowerupData{};
};
QUINDLE_RECORD(AdBoosterConfig, NumBoosterAdInDay, AllBoostersZero, BoosterRewardsList, FreePowerupData)

}  // namespace Quindle
