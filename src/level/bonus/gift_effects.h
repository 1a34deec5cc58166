// The effects of a powerup that is given rather than made: the trail that brings it, and the flash as it lands.
#pragma once

#include "board/prefab.h"

namespace Quindle {

Prefab BonusTrail();
Prefab PowerupFormingEffect();

}  // namespace Quindle
