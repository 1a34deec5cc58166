// A plain copy of what the board shows at one moment: which cells take pieces, the walls, and each piece's kind and
// colour. Match detection and the move searches read only this, so they need no scene. It does not follow the board.
#pragma once

#include <vector>

#include "core/vocabulary/items_types.h"
#include "match/grid/coord.h"

namespace Quindle {

struct GridCell {
  bool enterable = false;
  bool wired = false;
  bool wallLeft = false;
  bool wallTop = false;
  ItemsTypes kind = ItemsTypes::EMPTY;  // EMPTY: no piece stands here.
  int color = -1;

  bool HasPiece() const { return kind != ItemsTypes::EMPTY; }
  bool HasPlainPiece() const { return kind == ItemsTypes::NONE; }
};

class PieceGrid {
 public:
  PieceGrid(int cols, int rows) : m_cols(cols), m_rows(rows), m_cells(static_cast<size_t>(cols * rows)) {}

  int Cols() const { return m_cols; }
  int Rows() const { return m_rows; }
  bool Contains(Coord at) const { return at.col >= 0 && at.row >= 0 && at.col < m_cols && at.row < m_rows; }
  size_t IndexOf(Coord at) const { return static_cast<size_t>(at.col + at.row * m_cols); }

  // Outside the board every cell reads as closed and empty.
  const GridCell& operator[](Coord at) const { return Contains(at) ? m_cells[IndexOf(at)] : OUTSIDE; }
  GridCell& Edit(Coord at) { return m_cells.at(IndexOf(at)); }

  // Whether both cells hold plain pieces of one colour.
  bool SameColor(Coord a, Coord b) const;
  // For two cells that share an edge.
  bool WallBetween(Coord a, Coord b) const;
  void SwapPieces(Coord a, Coord b);

 private:
  static constexpr GridCell OUTSIDE{};

  int m_cols;
  int m_rows;
  std::vector<GridCell> m_cells;
};

}  // namespace Quindle
