// How analytics events list the boosters of a reward.
#pragma once

#include "core/vocabulary/generic_reward_data.h"
#include "platform/outside/analytics.h"

namespace Quindle {

// Adds "booster_name_1", "booster_count_1", "booster_name_2" and so on.
void AppendBoosterParameters(AnalyticsParameters& parameters, const GenericRewardData& reward);

}  // namespace Quindle
