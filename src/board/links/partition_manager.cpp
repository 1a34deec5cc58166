/*
 * Reads walls from text, answers whether a piece may cross an edge, and wears breakable walls
 * down. Each wall is stored under its pair of cells exactly as written, and that order matters to
 * every lookup. A wall's square has to be bound before the first hit, since breaking reports to
 * it.
 */
#include "board/links/partition_manager.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "platform/base/log.h"

namespace Quindle {

Partition::Partition(std::string_view text, int steps)
    : strCoords(text), breakSteps(steps), breakStepsLeft(steps), bBreakable(steps > 0) {
  const auto cells = LevelText::Split(text, '-', 2);
  edge = {LevelText::ParseCell(cells[0]), LevelText::ParseCell(cells[1])};

  const BoardTemplates& art = *LevelView::inst();
  const int pictures = static_cast<int>(art.partitionBreakableSteps.size());
  // The pictures run from most steps left to fewest: with three of them, a wall of 3 steps starts
  // at index 0 and one of 1 step at index 2.
  sprite = bBreakable
               ? art.partitionBreakableSteps[pictures - LevelText::RequireInRange(steps, 1, pictures, "hit count")]
               : art.partitionUnbreakable;
}

bool Partition::Break() {
  LevelView& board = *LevelView::inst();
  // Several hits in one move and combo count once: a wall of 2 steps hit twice in the same combo
  // keeps 1, and a hit in the next combo breaks it.
  if (!bBreakable || (moveIDLastBreak == board.moveID && comboIDLastBreak == board.combo)) return false;
  moveIDLastBreak = board.moveID;
  comboIDLastBreak = board.combo;
  --breakStepsLeft;
  // The count is lowered first, so the board is handed the wall with its new state.
  board.UpdateBreakablePartition(*this, *square);
  return breakStepsLeft == 0;
}

void PartitionManager::LoadPartitionSets(const std::vector<std::string>& strPartitionSets) {
  partitions.clear();
  for (const std::string& set : strPartitionSets) LoadPartitionSet(set);
}

void PartitionManager::LoadPartitionSet(std::string_view strPartitionSet) {
  if (strPartitionSet.empty()) return;
  try {
    const auto halves = LevelText::Split(strPartitionSet, '|', 2);
    const int breakSteps = LevelText::ParseInt(LevelText::Split(halves[0], ',').front());
    for (std::string_view token : LevelText::Split(LevelText::Trim(halves[1]), ' ')) {
      auto wall = std::make_unique<Partition>(LevelText::Unwrap(token), breakSteps);
      std::unique_ptr<Partition>& slot = partitions[wall->edge];
      // All sets share the map, so this also catches a wall listed in an earlier set; the first
      // one stays.
      if (slot) throw LevelFormatError(fmt::format("{} is listed twice", token));
      slot = std::move(wall);
    }
  } catch (const LevelFormatError& error) {
    Log::Error("Invalid partition set format. Expected for e.g.: 1 | [(0,0)-(0,1)] [..\n{}", error.what());
  }
}

bool PartitionManager::CanItemMove(const Square& square, const Square& neighborSquare, bool switching) const {
  const CellCoords from{square.col, square.row};
  const CellCoords to{neighborSquare.col, neighborSquare.row};
  // A wall (2,3)-(2,4) stops a fall from row 3 to row 4 by the first test. A swap started from row
  // 4 looks up (2,4)-(2,3), and needs the second.
  return !partitions.contains({from, to}) && !(switching && partitions.contains({to, from}));
}

void PartitionManager::BreakPartition(Partition* p) {
  if (!p || !p->Break()) return;
  p->square->OnPartitionDestroyed(*p);
  // The square is told while the wall still exists. The key is copied because erasing destroys the
  // wall that holds it, and p must not be used afterwards.
  partitions.erase(Partition::Edge(p->edge));
}

Ref<Partition> PartitionManager::Find(const Partition::Edge& edge) const {
  const auto found = partitions.find(edge);
  return found == partitions.end() ? nullptr : found->second.get();
}

}  // namespace Quindle
