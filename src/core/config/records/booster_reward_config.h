// A table of boosters to draw from. Each entry's Count is its chance in percent.
#pragma once

#include <vector>

#include "core/vocabulary/boosters_count_data.h"
#include "platform/data/record.h"

namespace Quindle {

struct BoosterRewardConfig {
  std::vector<BoostersCountData> BoosterProbabilities{};

  // ExtraMoves when the draw falls past the last entry.
  BoostType GenerateReward() const;
};
QUINDLE_RECORD(BoosterRewardConfig, BoosterProbabilities)

}  // namespace Quindle
