// The walls between cells, which stop swaps and falls. The manager owns them; a broken wall's handles read as none.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/model/level_text.h"
#include "platform/base/ref.h"
#include "platform/render/sprite.h"

namespace Quindle {

class Square;

class Partition : public Object {
 public:
  // The left or upper cell comes first.
  using Edge = std::pair<CellCoords, CellCoords>;

  // From "(c,r)-(c,r)"; 0 steps is unbreakable. Throws LevelFormatError.
  Partition(std::string_view text, int steps);

  void ClearLastHitMoveComboID() { moveIDLastBreak = comboIDLastBreak = -1; }

  std::string strCoords;
  Edge edge;
  int breakSteps;
  int breakStepsLeft;
  bool bBreakable;
  Sprite sprite;
  Ref<Square> square;  // the right or lower cell

 private:
  friend class PartitionManager;
  // Takes one step, at most once per (move, combo). True when it was the last.
  bool Break();

  int moveIDLastBreak = -1;
  int comboIDLastBreak = -1;
};

class PartitionManager {
 public:
  // A malformed set is logged and keeps the walls read before the fault.
  void LoadPartitionSets(const std::vector<std::string>& strPartitionSets);
  void LoadPartitionSet(std::string_view strPartitionSet);

  Ref<Partition> GetSquarePartitionLeft(int col, int row) const { return Find({{col - 1, row}, {col, row}}); }
  Ref<Partition> GetSquarePartitionTop(int col, int row) const { return Find({{col, row - 1}, {col, row}}); }
  // With `switching`, a wall written in either order forbids the move.
  bool CanItemMove(const Square& square, const Square& neighborSquare, bool switching) const;
  // The one way to hit a wall. Nothing for null.
  void BreakPartition(Partition* p);

 private:
  Ref<Partition> Find(const Partition::Edge& edge) const;

  std::map<Partition::Edge, std::unique_ptr<Partition>> partitions;
};

}  // namespace Quindle
