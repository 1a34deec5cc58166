// The player's test segment, stored by name.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eUserSegment { NONE, SEGMENT_A, SEGMENT_B };
QUINDLE_ENUM_NAMES(eUserSegment, NONE, SEGMENT_A, SEGMENT_B)

}  // namespace Quindle
