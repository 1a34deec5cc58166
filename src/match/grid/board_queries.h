// Questions about the live board: the cells and pieces of an area, and a plain copy of it all. Lists hold only what
// exists, in the order of the area asked for.
#pragma once

#include <vector>

#include "match/grid/areas.h"
#include "match/grid/piece_grid.h"
#include "platform/base/ref.h"

namespace Quindle {

class Item;
class LevelView;
class Square;

using SquareList = std::vector<Ref<Square>>;
using ItemList = std::vector<Ref<Item>>;

Coord CoordOf(const Square& square);

class BoardQueries {
 public:
  // The first and last playable row of a column, and column of a row; -1 for both when the line has no playable cell.
  struct ColumnSpan {
    int vLineMin = -1;
    int vLineMax = -1;
  };
  struct RowSpan {
    int hLineMin = -1;
    int hLineMax = -1;
  };

  explicit BoardQueries(LevelView& board) : m_board(board) {}

  PieceGrid Snapshot() const;
  Square* SquareAt(Coord at) const;
  Item* ItemAt(Coord at) const;
  SquareList SquaresIn(const Area::Cells& area) const;
  ItemList ItemsIn(const Area::Cells& area) const;
  // Every piece, row by row.
  ItemList GetItems() const;

  SquareList GetRowSquares(int row) const;
  SquareList GetColumnSquares(int col) const;
  // The square block without its corners.
  SquareList GetSquaresAround(const Square& square, int radius) const;
  // The whole square block.
  ItemList GetItemsAround(const Square& square, int radius) const;
  SquareList GetSquaresCross(const Square& square) const;
  ColumnSpan GetFirstLastPlayableSqInCol(int col) const;
  RowSpan GetFirstLastPlayableSqInRow(int row) const;
  // The first plain piece of that colour, or null.
  Item* GetItemOfColor(int color) const;

 private:
  LevelView& m_board;
};

}  // namespace Quindle
