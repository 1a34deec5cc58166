// The pages of the bottom bar; each value is the index of its page's toggle.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eGameScreens { HOME, SHOP, INVENTORY, CLAN, LEADERBOARD, SETTINGS };
QUINDLE_ENUM_NAMES(eGameScreens, HOME, SHOP, INVENTORY, CLAN, LEADERBOARD, SETTINGS)

}  // namespace Quindle
