// The kinds of board cell. A large obstacle's cells are LO_MULTILAYER plus its type, and a generator's are ItemGen_01
// plus its type less one.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

// The order carries meaning, because cell kinds are computed by adding a type number to a base
// value. Both runs, the LO_ kinds from 8 to 16 and the ItemGen_ kinds from 17 to 36, must stay
// unbroken and in sequence.
enum class SquareTypes {
  NONE,
  EMPTY,
  BLOCK,
  WIREBLOCK,
  SOLIDBLOCK,
  DOUBLEBLOCK,
  UNDESTROYABLE,
  THRIVING,
  // As the base of the obstacles this is 8, so type 3 gives 11, LO_MULTILAYER_PWRUP.
  LO_MULTILAYER,
  LO_MULTISTAGE,
  LO_COLORCHANGER,
  LO_MULTILAYER_PWRUP,
  LO_MULTISTAGE_PINATA,
  LO_MULTILAYER_COLORED,
  LO_MULTISTAGE_HIDDEN,
  LO_MULTILAYER_COLORED_v2,
  LO_MULTISTAGE_COLORED,
  // Generator types count from 1: type 5 gives 17 + 5 - 1 = 21, ItemGen_05.
  ItemGen_01,
  ItemGen_02,
  ItemGen_03,
  ItemGen_04,
  ItemGen_05,
  ItemGen_06,
  ItemGen_07,
  ItemGen_08,
  ItemGen_09,
  ItemGen_10,
  ItemGen_11,
  ItemGen_12,
  ItemGen_13,
  ItemGen_14,
  ItemGen_15,
  ItemGen_16,
  ItemGen_17,
  ItemGen_18,
  ItemGen_19,
  ItemGen_20,
};
QUINDLE_ENUM_NAMES(SquareTypes, NONE, EMPTY, BLOCK, WIREBLOCK, SOLIDBLOCK, DOUBLEBLOCK, UNDESTROYABLE, THRIVING,
                   LO_MULTILAYER, LO_MULTISTAGE, LO_COLORCHANGER, LO_MULTILAYER_PWRUP, LO_MULTISTAGE_PINATA,
                   LO_MULTILAYER_COLORED, LO_MULTISTAGE_HIDDEN, LO_MULTILAYER_COLORED_v2, LO_MULTISTAGE_COLORED,
                   ItemGen_01, ItemGen_02, ItemGen_03, ItemGen_04, ItemGen_05, ItemGen_06, ItemGen_07, ItemGen_08,
                   ItemGen_09, ItemGen_10, ItemGen_11, ItemGen_12, ItemGen_13, ItemGen_14, ItemGen_15, ItemGen_16,
                   ItemGen_17, ItemGen_18, ItemGen_19, ItemGen_20)

}  // namespace Quindle
