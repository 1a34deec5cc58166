// The moments at which an offer may surface. They travel by name in offers and preference keys.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class ePlacementForOffer { HOME_GAME_LAUNCH, HOME_LEVEL_SKIP, HOME_LEVEL_WON, INGAME_LEVEL_LOSS };
QUINDLE_ENUM_NAMES(ePlacementForOffer, HOME_GAME_LAUNCH, HOME_LEVEL_SKIP, HOME_LEVEL_WON, INGAME_LEVEL_LOSS)

}  // namespace Quindle
