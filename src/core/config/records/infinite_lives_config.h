// The occasions that give infinite lives; durations are in seconds. Part of the miscellaneous record.
#pragma once

#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/data/record.h"

namespace Quindle {

struct InfiniteLivesLevelConfig {
  int LevelNumber = 0;
  int Duration = 0;
};
QUINDLE_RECORD(InfiniteLivesLevelConfig, LevelNumber, Duration)

struct ReturningPlayerRewardConfig {
  int DeactiveDuartion = 0;  // the least time away
  GenericRewardData RewardData{};
};
QUINDLE_RECORD(ReturningPlayerRewardConfig, DeactiveDuartion, RewardData)

struct InfiniteLivesConfig {
  std::vector<InfiniteLivesLevelConfig> InfiniteLivesLevelList{};
  std::vector<ReturningPlayerRewardConfig> ReturningPlayerRewardList{};
  int BoosterCountToActivateWeeklyInfiniteLives = 0;  // 0 or less: no weekly reward
  int BoosterCountInfiniteLivesDuration = 0;
};
QUINDLE_RECORD(InfiniteLivesConfig, InfiniteLivesLevelList, ReturningPlayerRewardList,
               BoosterCountToActivateWeeklyInfiniteLives, BoosterCountInfiniteLivesDuration)

}  // namespace Quindle
