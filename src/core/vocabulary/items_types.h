// The kinds of board piece. NONE is a plain piece of a colour; EMPTY and ANY occur only in level texts.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class ItemsTypes {
  NONE,
  VERTICAL_STRIPPED,
  HORIZONTAL_STRIPPED,
  EXPLOSIVE,
  RAINBOW,
  INGREDIENT,
  FIRECRACKER,
  TNT,
  EMPTY,
  ANY,
  SPECIAL,
  DIRECT_COLLECT,
  count,
};
QUINDLE_ENUM_NAMES(ItemsTypes, NONE, VERTICAL_STRIPPED, HORIZONTAL_STRIPPED, EXPLOSIVE, RAINBOW, INGREDIENT,
                   FIRECRACKER, TNT, EMPTY, ANY, SPECIAL, DIRECT_COLLECT)

}  // namespace Quindle
