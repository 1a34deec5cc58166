// Recognises the one-swap powerup patterns that a board already holds.
#pragma once

#include <span>

#include "match/grid/piece_grid.h"

namespace Quindle {

// The kind that a swap into `square` would make, trying `fromPatterns` from the last to the first; else NONE.
ItemsTypes FindPowerupPattern(const PieceGrid& grid, Coord square, std::span<const ItemsTypes> fromPatterns);

}  // namespace Quindle
