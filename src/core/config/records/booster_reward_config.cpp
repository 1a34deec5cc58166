/*
 * Draws a booster by adding up the chances in table order until the total reaches a random number.
 */
#include "core/config/records/booster_reward_config.h"

#include "platform/base/random.h"

namespace Quindle {

BoostType BoosterRewardConfig::GenerateReward() const {
  const int draw = Random::Range(0, 100);
  std::int64_t running = 0;
  for (const BoostersCountData& entry : BoosterProbabilities) {
    running += entry.Count;
    // Without the Count test, a leading entry with no chance would win on a draw of 0.
    if (entry.Count > 0 && running >= draw) return entry.BoosterType;
  }
  return BoostType::ExtraMoves;
}

}  // namespace Quindle
