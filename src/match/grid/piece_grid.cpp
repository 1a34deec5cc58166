#include "match/grid/piece_grid.h"

#include <algorithm>
#include <utility>

namespace Quindle {

bool PieceGrid::SameColor(Coord a, Coord b) const {
  const GridCell& first = (*this)[a];
  const GridCell& second = (*this)[b];
  return first.HasPlainPiece() && second.HasPlainPiece() && first.color == second.color;
}

bool PieceGrid::WallBetween(Coord a, Coord b) const {
  // A wall is kept by the cell to its right or below it.
  const GridCell& keeper = (*this)[std::max(a, b)];
  return a.row == b.row ? keeper.wallLeft : keeper.wallTop;
}

void PieceGrid::SwapPieces(Coord a, Coord b) {
  std::swap(Edit(a).kind, Edit(b).kind);
  std::swap(Edit(a).color, Edit(b).color);
}

}  // namespace Quindle
