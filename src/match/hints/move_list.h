// Every move that a board accepts, with what a player can foresee of it. For whoever plays without a finger.
#pragma once

#include <vector>

#include "match/grid/piece_grid.h"

namespace Quindle {

struct PossibleMove {
  // Drag the piece in `from` to `to`. When they are one cell, double-tap the powerup there.
  Coord from;
  Coord to;
  // The cells that the move's own matches and blasts reach, each once, with the two pieces already swapped.
  std::vector<Coord> reached;
  // The best powerup that the matches make.
  ItemsTypes makes = ItemsTypes::NONE;
  // The powerups that the move sets off: two for a pair.
  int powerupsFired = 0;

  bool IsDoubleTap() const { return from == to; }
};

std::vector<PossibleMove> ListMoves(PieceGrid grid);

}  // namespace Quindle
