// What a level's limit counts.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class LIMIT { MOVES, TIME };
QUINDLE_ENUM_NAMES(LIMIT, MOVES, TIME)

}  // namespace Quindle
