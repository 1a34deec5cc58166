// The badge of a power-rush tier.
#pragma once

#include <algorithm>
#include <string>

#include "platform/data/format.h"

namespace Quindle {

inline std::string PowerRushPicture(int tier) {
  return Format("ExternalSystem/GameEvents/PowerupRush/pwrup_icon_{0}", std::clamp(tier, 1, 3));
}

}  // namespace Quindle
