/*
 * Plans a fall in the board model before the pieces move on screen. ComputeFallPaths repeats
 * sweeps in which a piece moves at most one cell per step, and AddStep records the steps in a
 * FallPath borrowed from fallPaths. AnimateItemsAlongPaths then sets the pieces walking; a path is
 * in use while it names a piece, which is how the end is seen. SetSquarePortalOutReferences must
 * have marked the generating cells beforehand.
 */
#include "match/cascade/fall_planner.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "match/match_engine.h"
#include "platform/base/log.h"

namespace Quindle {

FallPlanner::FallPlanner(MatchEngine& engine) : m_engine(engine) { Role<IFallPlanner>::Take(*this); }

void FallPlanner::SetSquarePortalOutReferences() {
  const auto& squares = m_engine.board.LC->squaresArray;
  for (const Ref<Square>& square : squares) {
    const Ref<Square> exit = square->portalIn ? square->portalIn->GetSqOut() : nullptr;
    if (exit) exit->portalOut = square->portalIn;
  }
  // A second loop, because a portal's exit may stand anywhere in the array and must not generate
  // pieces: every portalOut has to be set first.
  for (const Ref<Square>& square : squares) square->bCanGenNewItem = SquareCanGenNewItem(*square);
}

bool FallPlanner::SquareCanGenNewItem(const Square& sq) const {
  const std::vector<int>& columns = m_engine.board.LC->itemGenCols;
  return !sq.portalOut && (columns.empty() || std::ranges::count(columns, sq.col) > 0) &&
         sq.row == m_engine.board.GetRowForTopmostSquareInCol(sq.col);
}

void FallPlanner::UpdateFallSqReferences() {
  LevelView& board = m_engine.board;
  if (!board.bPartitionDestroyed && !board.bObstacleDestroyed && !board.bItemGeneratorDestroyed) return;
  board.bPartitionDestroyed = board.bObstacleDestroyed = board.bItemGeneratorDestroyed = false;
  for (const Ref<Square>& square : board.LC->squaresArray) square->UpdateFallSqReferences();
}

void FallPlanner::ComputeFallPaths() {
  constexpr int MAX_STEPS = 1000;
  m_engine.difficulty.BeginRefill(true);
  for (int stepId = 0; stepId < MAX_STEPS; ++stepId) {
    bLeftToRight = !bLeftToRight;
    Sweep sweep = SweepBoard(stepId);
    // The first sweep of a step decides whether the fall is over. The repeats come to an end,
    // since each needs a piece that has not yet moved in this step to leave a portal's cell.
    if (!sweep.moved) return;
    while (sweep.rescan) sweep = SweepBoard(stepId);
  }
  Log::Error("ComputeFallPaths: stuck in loop for more than 1000 iterations. Level:{0}",
             m_engine.board.LC->levelNumber);
}

FallPlanner::Sweep FallPlanner::SweepBoard(int stepId) {
  const LevelConfig& level = *m_engine.board.LC;
  Sweep sweep;
  // Rows go from the bottom up so that a column can move as one: with row 3 empty and pieces in
  // rows 0 to 2, row 2 goes to 3, then 1 to 2, then 0 to 1, in a single step.
  for (int row = level.maxRows - 1; row >= 0; --row) {
    for (int i = 0; i < level.maxCols; ++i) {
      Square& sq = *level.squaresArray[level.IndexOf(bLeftToRight ? i : level.maxCols - 1 - i, row)];
      if (TryMove(sq, stepId)) {
        sweep.moved = true;
        sweep.rescan |= sq.portalIn || sq.portalOut;
      }
      // Comes after TryMove in the same visit, so a cell that its piece has just left is refilled
      // within the step.
      sweep.moved |= TryCreate(sq, stepId);
    }
  }
  return sweep;
}

bool FallPlanner::TryMove(Square& sq, int stepId) {
  Item* item = sq.item;
  if (!item || item->computeFP_LastSteppedAtId == stepId) return false;
  Square* target = sq.portalIn ? sq.portalIn->GetSqOut() : sq.CheckIfCanFall();
  // A cell with a portal entrance sends its piece through the portal or not at all, and both ends
  // are checked here because CheckIfCanFall was not asked.
  if (!target || (sq.portalIn && (!sq.CanGoOut() || target->item || !target->CanGoInto()))) return false;
  AddStep(*item, *target, stepId, sq.portalIn);
  sq.item = nullptr;
  target->item = item;
  item->square = target;
  return true;
}

bool FallPlanner::TryCreate(Square& sq, int stepId) {
  if (!sq.bCanGenNewItem || !sq.CanGoInto() || sq.item) return false;
  ItemList& created = m_engine.refill.newItemsGenerated;
  const Item::GenFrom mode = m_engine.difficulty.ModeOfNewPiece(static_cast<int>(created.size()));
  const Ref<Item> item = sq.GenItem(m_engine.board.squareHeight, mode, 0, m_engine.difficulty.colPendingCollection);
  created.push_back(item);
  item->bHideOnStart = true;
  AddStep(*item, sq, stepId, nullptr);
  return true;
}

void FallPlanner::AddStep(Item& item, Square& to, int stepId, const Portal* portal) {
  if (!item.fpath) {
    item.fpath = GetunusedFallPath();
    item.fpath->item = item;
  }
  item.fpath->Add(to, stepId, portal);
  item.computeFP_LastSteppedAtId = stepId;
}

// The paths sit in a deque so that adding one leaves those that pieces already hold where they
// are.
FallPath& FallPlanner::GetunusedFallPath() {
  const auto unused = std::ranges::find_if(fallPaths, [](const FallPath& path) { return !path.item; });
  if (unused == fallPaths.end()) return fallPaths.emplace_back();
  // A piece that died on its way has left its points behind.
  unused->Clear();
  return *unused;
}

void FallPlanner::AnimateItemsAlongPaths() {
  for (FallPath& path : fallPaths) {
    if (path.item) path.item->StartAnimateAlongPath();
  }
}

bool FallPlanner::AllAnimateItemsAlongPathsFinished() const {
  return std::ranges::none_of(fallPaths, [](const FallPath& path) -> bool { return path.item; });
}

bool FallPlanner::HaveAllItemsFinishedProcessingFallPathStepId(int id) const {
  return std::ranges::all_of(fallPaths, [id](const FallPath& path) { return path.HasFinishedProcessingStepId(id); });
}

}  // namespace Quindle
