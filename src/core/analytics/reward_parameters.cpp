/*
 * Flattens a reward's boosters into numbered name and count pairs behind the entries already in
 * the list.
 */
#include "core/analytics/reward_parameters.h"

namespace Quindle {

void AppendBoosterParameters(AnalyticsParameters& parameters, const GenericRewardData& reward) {
  // Numbering restarts with each call, so two rewards in one list would repeat the names.
  int number = 0;
  for (const BoostersCountData& booster : reward.Boosters) {
    const std::string suffix = std::to_string(++number);
    parameters.emplace_back("booster_name_" + suffix, std::string(EnumName(booster.BoosterType)));
    parameters.emplace_back("booster_count_" + suffix, booster.Count);
  }
}

}  // namespace Quindle
