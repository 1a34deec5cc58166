/*
 * Answers are read from the live level afresh on each call, and nothing is kept between calls.
 * Area questions turn an Area shape into squares or items through SquareAt and ItemAt, where a
 * null result drops the cell, so shapes may run past the board's edge. Snapshot instead copies the
 * state of the squares into a PieceGrid, which a search can then alter without touching the scene.
 */
#include "match/grid/board_queries.h"

#include <utility>

#include "board/cells/square.h"
#include "board/level_view.h"

namespace Quindle {
namespace {

// The first and last playable index along the line.
std::pair<int, int> PlayableSpan(const SquareList& line) {
  // Here -1 means that no playable cell has been met yet. Gaps do not end the span: none,
  // playable, none, playable gives 1 and 3.
  std::pair span{-1, -1};
  for (int i = 0; i < std::ssize(line); ++i) {
    if (line[i]->IsNone()) continue;
    if (span.first < 0) span.first = i;
    span.second = i;
  }
  return span;
}

}  // namespace

Coord CoordOf(const Square& square) { return {square.col, square.row}; }

PieceGrid BoardQueries::Snapshot() const {
  PieceGrid grid(m_board.LC->maxCols, m_board.LC->maxRows);
  for (const Ref<Square>& square : m_board.LC->squaresArray) {
    // The grid's cell then keeps its defaults, closed and without a piece, so no move enters it.
    if (!square) continue;
    const Item* item = square->item;
    // A bare cell must become EMPTY and not NONE, which PieceGrid takes for a plain piece: with
    // the shared colour -1, two bare cells would then count as pieces of one colour.
    grid.Edit(CoordOf(*square)) = {.enterable = square->CanGoInto(),
                                   .wired = !square->CanGoOut(),
                                   .wallLeft = square->partitionLeft != nullptr,
                                   .wallTop = square->partitionTop != nullptr,
                                   .kind = item ? item->currentType : ItemsTypes::EMPTY,
                                   .color = item ? item->COLOR : -1};
  }
  return grid;
}

Square* BoardQueries::SquareAt(Coord at) const { return m_board.GetSquare(at.col, at.row); }

Item* BoardQueries::ItemAt(Coord at) const {
  const Square* square = SquareAt(at);
  return square ? square->item.Get() : nullptr;
}

SquareList BoardQueries::SquaresIn(const Area::Cells& area) const {
  SquareList squares;
  // A cell listed twice in the area comes back twice.
  for (const Coord at : area) {
    if (Square* square = SquareAt(at)) squares.emplace_back(square);
  }
  return squares;
}

ItemList BoardQueries::ItemsIn(const Area::Cells& area) const {
  ItemList items;
  for (const Coord at : area) {
    if (Item* item = ItemAt(at)) items.emplace_back(item);
  }
  return items;
}

ItemList BoardQueries::GetItems() const {
  ItemList items;
  items.reserve(m_board.LC->squaresArray.size());
  for (const Ref<Square>& square : m_board.LC->squaresArray) {
    if (square && square->item) items.push_back(square->item);
  }
  return items;
}

SquareList BoardQueries::GetRowSquares(int row) const { return SquaresIn(Area::Row(row, m_board.LC->maxCols)); }

SquareList BoardQueries::GetColumnSquares(int col) const { return SquaresIn(Area::Column(col, m_board.LC->maxRows)); }

SquareList BoardQueries::GetSquaresAround(const Square& square, int radius) const {
  return SquaresIn(Area::RoundedBlock(CoordOf(square), radius));
}

ItemList BoardQueries::GetItemsAround(const Square& square, int radius) const {
  return ItemsIn(Area::Block(CoordOf(square), radius));
}

SquareList BoardQueries::GetSquaresCross(const Square& square) const { return SquaresIn(Area::Cross(CoordOf(square))); }

BoardQueries::ColumnSpan BoardQueries::GetFirstLastPlayableSqInCol(int col) const {
  const auto [vLineMin, vLineMax] = PlayableSpan(GetColumnSquares(col));
  return {vLineMin, vLineMax};
}

BoardQueries::RowSpan BoardQueries::GetFirstLastPlayableSqInRow(int row) const {
  const auto [hLineMin, hLineMax] = PlayableSpan(GetRowSquares(row));
  return {hLineMin, hLineMax};
}

Item* BoardQueries::GetItemOfColor(int color) const {
  // The search follows squaresArray, so of several pieces that fit, the earliest there is
  // returned.
  for (const Ref<Item>& item : GetItems()) {
    if (item->MatchesColor(color)) return item;
  }
  return nullptr;
}

}  // namespace Quindle
