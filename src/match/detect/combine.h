// One match group: the cells of its pieces, its extent, and the powerup it makes. Owned by a GroupFinder's pool.
#pragma once

#include <optional>
#include <vector>

#include "match/grid/piece_grid.h"

namespace Quindle {

struct Combine {
  // In the order of adding until UpdateHnVCounts sorts them by column, then row.
  std::vector<Coord> items;
  int hCount = 0;
  int vCount = 0;
  std::optional<Coord> latestItemPositionH;
  std::optional<Coord> latestItemPositionV;
  ItemsTypes nextType = ItemsTypes::NONE;

  void Reset();
  bool Contains(Coord item) const;

  // Keeps running counts, which are only good enough to tell whether the group may become a match.
  void SetAddingItem(Coord item);
  // The final counts: the pieces in the fullest row and in the fullest column.
  void UpdateHnVCounts();

  bool HasRunOfThree() const { return hCount > 2 || vCount > 2; }
  bool IsCombineMatchBlock2x2() const { return hCount >= 2 && vCount >= 2 && items.size() > 3; }
  bool Qualifies() const { return HasRunOfThree() || IsCombineMatchBlock2x2(); }

  // Where the powerup forms unless the player's own piece is in the group: the middle of a line or the corner of a
  // shape, but off the wires if possible.
  Coord GetMedianItem(const PieceGrid& grid) const;

 private:
  Coord PreviousItem() const { return items.back(); }
  bool CompareColumns(Coord item) const { return items.empty() || PreviousItem().col < item.col; }
  bool CompareRows(Coord item) const { return PreviousItem().row < item.row; }
  Coord CentralItem() const;
};

}  // namespace Quindle
