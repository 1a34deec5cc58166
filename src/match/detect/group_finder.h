// Finds the match groups of a grid (runs of three or more and 2x2 blocks, merged where they share pieces) and the
// powerup that each makes. The groups come from a pool and stay valid until the next Find.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "match/detect/combine.h"

namespace Quindle {

class GroupFinder {
 public:
  // Names the kind that stands in for a powerup which the level disables.
  using PowerupFallback = std::function<ItemsTypes(ItemsTypes)>;

  explicit GroupFinder(PowerupFallback fallback = std::identity()) : m_fallback(std::move(fallback)) {}

  const std::vector<Combine*>& Find(const PieceGrid& grid);

 private:
  void ResetCombinePool() { lastPoolIndx = -1; }
  Combine& GetCombineFromPool();
  Combine*& FindCombineInDic(Coord item) { return dic[m_grid->IndexOf(item)]; }
  bool CheckColor(Coord item, Coord nextItem) const { return m_grid->SameColor(item, nextItem); }

  void CheckMatches(Coord item);
  // The previous piece is the left neighbour in the row pass and the upper one in the column pass.
  Combine& FindCombine(Coord item);
  void AddItemToCombine(Combine& combine, Coord item);
  void Check2x2Block(Coord item);

  void CheckCombines();
  void MergePass();
  void Merge(Combine& target, const Combine& source);
  void Claim(Combine& combine);
  ItemsTypes SetNextItemType(const Combine& combine) const;

  PowerupFallback m_fallback;
  const PieceGrid* m_grid = nullptr;  // Only during Find.
  std::vector<Combine*> combines;
  std::vector<Combine*> tempCombines;
  std::vector<Combine*> dic;  // Each cell's current group.
  bool vChecking = false;     // The column pass is running.
  std::deque<Combine> combinePool;
  // The groups up to this one are in use.
  std::ptrdiff_t lastPoolIndx = -1;
};

}  // namespace Quindle
