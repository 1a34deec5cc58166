/*
 * Gathers the cells of one group and measures it. SetAddingItem counts roughly while cells arrive;
 * UpdateHnVCounts must run before GetMedianItem, which relies on sorted cells and final counts.
 */
#include "match/detect/combine.h"

#include <algorithm>

namespace Quindle {

void Combine::Reset() {
  items.clear();
  hCount = vCount = 0;
  latestItemPositionH = latestItemPositionV = std::nullopt;
  nextType = ItemsTypes::NONE;
}

bool Combine::Contains(Coord item) const { return std::ranges::find(items, item) != items.end(); }

void Combine::SetAddingItem(Coord item) {
  if (CompareColumns(item)) {
    hCount = latestItemPositionH && latestItemPositionH->row != item.row ? 1 : hCount + 1;
    latestItemPositionH = item;
  } else if (CompareRows(item)) {
    vCount = latestItemPositionV && latestItemPositionV->col != item.col ? 1 : vCount + 1;
    latestItemPositionV = item;
  }
  // The first piece is counted in hCount alone. Giving vCount its 1 here lets a column of three
  // reach 2 and then 3; without it the third piece would leave vCount at 2 and the run unnoticed.
  if (hCount > 0 && vCount == 0) vCount = 1;
  if (!Contains(item)) items.push_back(item);
}

void Combine::UpdateHnVCounts() {
  std::ranges::sort(items);
  hCount = vCount = 1;
  for (const Coord item : items) {
    hCount = std::max(hCount, static_cast<int>(std::ranges::count(items, item.row, &Coord::row)));
    vCount = std::max(vCount, static_cast<int>(std::ranges::count(items, item.col, &Coord::col)));
  }
}

Coord Combine::CentralItem() const {
  // A column of 4 gives index 2, the third cell from the top; a row of 3 gives index 1, its
  // middle.
  if (hCount == 1) return items[static_cast<size_t>(vCount / 2)];
  if (vCount == 1) return items[static_cast<size_t>(hCount / 2)];
  const auto corner = std::ranges::find_if(items, [this](Coord item) {
    return (Contains(item + Step::LEFT) || Contains(item + Step::RIGHT)) &&
           (Contains(item + Step::UP) || Contains(item + Step::DOWN));
  });
  return corner != items.end() ? *corner : items.front();
}

Coord Combine::GetMedianItem(const PieceGrid& grid) const {
  const Coord central = CentralItem();
  if (!grid[central].wired) return central;
  const auto free = std::ranges::find_if(items, [&](Coord item) { return !grid[item].wired; });
  return free != items.end() ? *free : central;
}

}  // namespace Quindle
