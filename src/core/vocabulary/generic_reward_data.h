// A reward, as chests, packs, offers, quests and events hand it out. An amount of 0 or less means none.
#pragma once

#include <vector>

#include "core/vocabulary/boosters_count_data.h"
#include "platform/data/record.h"

namespace Quindle {

struct GenericRewardData {
  int CoinReward = 0;
  std::vector<BoostersCountData> Boosters{};
  int InfiniteLivesDuration = 0;  // seconds

  bool operator==(const GenericRewardData&) const = default;
};
QUINDLE_RECORD(GenericRewardData, CoinReward, Boosters, InfiniteLivesDuration)

}  // namespace Quindle
