// The arrangements of pieces in which one swap makes a match, in the order in which the move search tries them.
#pragma once

#include <span>

#include "match/grid/offsets.h"

namespace Quindle {

enum class MoveShape { LineOfFive, LOrT, LineOfFour, Block, LineOfThree };

// Offsets from the cell that the moving piece goes into.
struct MoveTemplate {
  Coord source;
  Offsets<4> companions;
};

std::span<const MoveTemplate> MoveTemplatesOf(MoveShape shape);

}  // namespace Quindle
