/*
 * Maps a level to a band of the percentage table and draws against that band's chance.
 */
#include "core/config/records/extra_moves_config.h"

#include <algorithm>

#include "platform/base/random.h"

namespace Quindle {

bool ExtraMoveProbability::IsProbabiltyTrue(int currLevel) const {
  // With no bands, lastBand would be -1, which is no valid upper bound for the clamp.
  if (ProbabiltyPerRange.empty()) return false;
  const int lastBand = static_cast<int>(ProbabiltyPerRange.size()) - 1;
  // With LevelRange 20 and three bands, level 45 gives 45 / 20 = 2, and level 500 gives 25,
  // clamped to 2. A LevelRange of 0 or less uses band 0 and avoids a division by zero.
  const int band = LevelRange > 0 ? std::clamp(currLevel / LevelRange, 0, lastBand) : 0;
  const int chance = ProbabiltyPerRange[static_cast<std::size_t>(band)];
  return chance >= 1 && chance >= Random::Range(1, 101);
}

}  // namespace Quindle
