/*
 * Turns an anchor cell and a span into a list of cells, and does the placing, typing and pointer
 * tests that work on that list. FixSquaresObstacleType edits the level before the build; on the
 * built board UpdateSquaresList must fill the list before Place, SetType or GetSqHit can use it.
 * SquaresHit is separate and gathers hits by cell until Clear.
 */
#include "board/cells/footprint.h"

#include <numeric>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"

namespace Quindle {

Footprint::Footprint(int col, int row, int colSpan, int rowSpan)
    : col(LevelText::RequireInRange(col, 0, LevelView::inst()->LC->maxCols - 1, "column")),
      row(LevelText::RequireInRange(row, 0, LevelView::inst()->LC->maxRows - 1, "row")),
      colSpan(colSpan),
      rowSpan(rowSpan) {}

void Footprint::ForEachPosition(const std::function<void(int, int)>& visit) const {
  const LevelConfig& LC = *LevelView::inst()->LC;
  // Cut off at the grid: anchor column 7 with a span of 3 visits 7 and 8 on a board of 9 columns.
  for (int c = col; c < std::min(col + colSpan, LC.maxCols); ++c) {
    for (int r = row; r < std::min(row + rowSpan, LC.maxRows); ++r) visit(c, r);
  }
}

void Footprint::FixSquaresObstacleType(LevelConfig& LC) const {
  // CreateObstacles has no case for EMPTY, so it adds nothing to these cells.
  ForEachPosition([&LC](int c, int r) { LC.levelSquares.at(LC.IndexOf(c, r)).obstacle = SquareTypes::EMPTY; });
}

void Footprint::UpdateSquaresList() {
  const LevelView& board = *LevelView::inst();
  squares.clear();
  ForEachPosition([&](int c, int r) {
    if (Ref<Square> square = board.GetSquare(c, r)) squares.push_back(std::move(square));
  });
}

Node& Footprint::Place(Node& object, float depth) const {
  const LevelView& board = *LevelView::inst();
  // Measured from the anchor's centre, with y upwards: 2 by 2 cells of 1.2 give (0.6, -0.6). The
  // full span counts, even where it overhangs.
  const Vec2 middle = Vec2(colSpan - 1, 1 - rowSpan) * Vec2(board.squareWidth, board.squareHeight) / 2.f;
  return object.SetParent(&squares.front()->GetNode(), false).SetLocalPosition(middle).SetLocalDepth(depth);
}

void Footprint::MakeTappable(Node& object) const {
  const LevelView& board = *LevelView::inst();
  object.Add<BoxCollider>(Vec2(colSpan, rowSpan) * Vec2(board.squareWidth, board.squareHeight));
}

void Footprint::SetType(SquareTypes type) const {
  for (Square* square : squares) square->type = type;
}

bool Footprint::Covers(const Square& sq) const {
  return sq.col >= col && sq.col < col + colSpan && sq.row >= row && sq.row < row + rowSpan;
}

void Footprint::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  const Vec2 pointer = Camera::ScreenToWorld(mousePos);
  const auto under = std::ranges::find_if(squares, [pointer](const Square* square) {
    return Rect::Around(square->Position(), Vec2(LevelView::inst()->squareWidth)).Contains(pointer);
  });
  if (under != squares.end()) sq = *under;
}

void SquaresHit::Add(const Square& sq, bool byPowerup, int matchClr) {
  const auto [colour, first] = mapSqToMatchClr.try_emplace(&sq, matchClr);
  // After a hit of colour 3, NO_MATCH_COLOR leaves the 3 and a later 1 replaces it.
  if (!first && matchClr >= 0) colour->second = matchClr;
  mapSqToByPowerup[&sq] |= byPowerup;
}

std::optional<SquareHit> SquaresHit::Find(const Square& sq) const {
  const auto colour = mapSqToMatchClr.find(&sq);
  if (colour == mapSqToMatchClr.end()) return std::nullopt;
  return SquareHit{.byPowerup = mapSqToByPowerup.at(&sq), .matchClr = colour->second};
}

void SquaresHit::Clear() {
  mapSqToByPowerup.clear();
  mapSqToMatchClr.clear();
}

void ReadEntries(std::string_view entries, std::size_t leastNumbers,
                 const std::function<void(const std::vector<int>&)>& add) {
  for (const std::string_view entry : LevelText::Split(LevelText::Trim(entries), ' ')) {
    // Entries before a bad one have already been passed to `add` when the parse throws.
    add(LevelText::ParseInts(LevelText::Unwrap(entry), leastNumbers));
  }
}

float PartialCompletion(const std::vector<int>& stepsLeft) {
  // Two to the power of minus the mean: steps of 1 and 3 average 2 and give 0.25, and no steps
  // left gives 1.
  return stepsLeft.empty() ? 0
                           : std::exp2(-std::accumulate(stepsLeft.begin(), stepsLeft.end(), 0.f) / stepsLeft.size());
}

}  // namespace Quindle
