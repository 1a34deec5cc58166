// Grids for tests, drawn as rows of characters: a digit is a plain piece of that colour, a letter from a to f the same
// piece (colour 0 to 5) on a wire, '.' an empty cell and '#' a closed one; V, H, E, F, T and R are the powerups.
#pragma once

#include <string_view>
#include <vector>

#include "match/grid/piece_grid.h"

namespace Quindle {

using Sketch = std::vector<std::string_view>;

inline ItemsTypes SketchedKind(char symbol) {
  switch (symbol) {
    case 'V': return ItemsTypes::VERTICAL_STRIPPED;
    case 'H': return ItemsTypes::HORIZONTAL_STRIPPED;
    case 'E': return ItemsTypes::EXPLOSIVE;
    case 'F': return ItemsTypes::FIRECRACKER;
    case 'T': return ItemsTypes::TNT;
    case 'R': return ItemsTypes::RAINBOW;
    case '.':
    case '#': return ItemsTypes::EMPTY;
    default: return ItemsTypes::NONE;
  }
}

inline PieceGrid GridOf(const Sketch& rows) {
  PieceGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      const char symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
      GridCell& cell = grid.Edit({col, row});
      cell.enterable = symbol != '#';
      cell.wired = symbol >= 'a' && symbol <= 'f';
      cell.kind = SketchedKind(symbol);
      cell.color = cell.HasPlainPiece() ? symbol - (cell.wired ? 'a' : '0') : 0;
    }
  }
  return grid;
}

}  // namespace Quindle
