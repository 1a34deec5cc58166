/*
 * Finds groups in two passes and then joins them. The row pass gives each plain piece a group, the
 * column pass gives it another and overwrites dic, and Check2x2Block works on what dic then holds.
 * Groups that may count go to tempCombines; CheckCombines merges those that share pieces and
 * leaves the result in combines. These vectors hold pointers into combinePool, a deque, so they
 * survive its growth.
 */
#include "match/detect/group_finder.h"

#include <algorithm>
#include <array>

namespace Quindle {
namespace {

bool Holds(const std::vector<Combine*>& list, const Combine* combine) {
  return std::ranges::find(list, combine) != list.end();
}

void AppendOnce(std::vector<Combine*>& list, Combine& combine) {
  if (!Holds(list, &combine)) list.push_back(&combine);
}

}  // namespace

const std::vector<Combine*>& GroupFinder::Find(const PieceGrid& grid) {
  m_grid = &grid;
  ResetCombinePool();
  combines.clear();
  tempCombines.clear();
  dic.assign(static_cast<size_t>(grid.Cols() * grid.Rows()), nullptr);

  vChecking = false;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) CheckMatches({col, row});
  }
  // This pass takes every piece over, so the rows' groups live on only as candidates.
  vChecking = true;
  for (int col = 0; col < grid.Cols(); ++col) {
    for (int row = 0; row < grid.Rows(); ++row) CheckMatches({col, row});
  }
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 1; col < grid.Cols(); ++col) Check2x2Block({col, row});
  }
  CheckCombines();
  m_grid = nullptr;
  return combines;
}

Combine& GroupFinder::GetCombineFromPool() {
  if (++lastPoolIndx == std::ssize(combinePool)) combinePool.emplace_back();
  Combine& combine = combinePool[static_cast<size_t>(lastPoolIndx)];
  combine.Reset();
  return combine;
}

void GroupFinder::CheckMatches(Coord item) {
  if (!(*m_grid)[item].HasPlainPiece()) return;
  Combine& combine = FindCombine(item);
  AddItemToCombine(combine, item);
  if (combine.HasRunOfThree()) AppendOnce(tempCombines, combine);
}

Combine& GroupFinder::FindCombine(Coord item) {
  const Coord previous = item + (vChecking ? Step::UP : Step::LEFT);
  // The group is looked up after the colour test passes, because previous lies outside the grid at
  // the first cell of a row or column.
  return CheckColor(item, previous) ? *FindCombineInDic(previous) : GetCombineFromPool();
}

void GroupFinder::AddItemToCombine(Combine& combine, Coord item) {
  combine.SetAddingItem(item);
  FindCombineInDic(item) = &combine;
}

// `item` is the block's bottom-right piece. Of two overlapping blocks only the first counts.
void GroupFinder::Check2x2Block(Coord item) {
  const std::array block{item, item + Step::LEFT, item + Step::UP, item + Step::UP + Step::LEFT};
  const bool fits = std::ranges::all_of(block, [&](Coord member) {
    // At this stage a kind other than NONE shows that an earlier block has joined the member's
    // group.
    return CheckColor(item, member) && FindCombineInDic(member)->nextType == ItemsTypes::NONE;
  });
  if (!fits) return;

  Combine& combine = *FindCombineInDic(item);
  for (const Coord member : block) AddItemToCombine(combine, member);
  combine.nextType = m_fallback(ItemsTypes::FIRECRACKER);
  AppendOnce(tempCombines, combine);
}

// Take an L with a row of three and a column of three. The first pass gathers the five cells in
// the row's group, the second in the column's, and the last loop skips the row's group because its
// cells now belong to the column's. Counts of 3 and 3 make it EXPLOSIVE.
void GroupFinder::CheckCombines() {
  // The second pass joins the groups that only touch through what the first one merged.
  MergePass();
  combines.clear();
  MergePass();

  for (Combine* candidate : tempCombines) {
    candidate->UpdateHnVCounts();
    const bool absorbed = Holds(combines, FindCombineInDic(candidate->items.front()));
    if (absorbed || !candidate->Qualifies()) continue;
    combines.push_back(candidate);
    candidate->nextType = SetNextItemType(*candidate);
  }
}

void GroupFinder::MergePass() {
  if (tempCombines.size() == 1) {
    Claim(*tempCombines.front());
    return;
  }
  for (Combine* candidate : tempCombines) {
    if (!candidate->Qualifies()) continue;
    // Loops over a copy, because Merge can append to the candidate's own list meanwhile.
    for (const Coord item : std::vector(candidate->items)) {
      Combine* other = FindCombineInDic(item);
      if (other == candidate || !other->Qualifies()) continue;
      if (!Holds(combines, candidate) && Holds(combines, other)) {
        Merge(*other, *candidate);
      } else {
        Merge(*candidate, *other);
      }
    }
  }
}

void GroupFinder::Merge(Combine& target, const Combine& source) {
  const size_t sizeBefore = target.items.size();
  for (const Coord item : source.items) {
    if (!target.Contains(item)) target.items.push_back(item);
  }
  // A merge that adds nothing does not list the group; the last loop of CheckCombines picks up
  // qualifying groups that no merge has listed.
  if (target.items.size() == sizeBefore) return;

  target.UpdateHnVCounts();
  target.nextType = SetNextItemType(target);
  AppendOnce(combines, target);
  Claim(target);
}

void GroupFinder::Claim(Combine& combine) {
  for (const Coord item : combine.items) FindCombineInDic(item) = &combine;
}

ItemsTypes GroupFinder::SetNextItemType(const Combine& combine) const {
  const auto [shorter, longer] = std::minmax(combine.hCount, combine.vCount);
  // The order of the tests matters. Counts of 5 and 1 give RAINBOW and 5 and 3 give TNT, while a
  // row of four that also contains a 2x2 block becomes VERTICAL_STRIPPED because the block is
  // tested last.
  if (longer >= 5) return m_fallback(longer == 5 && shorter == 3 ? ItemsTypes::TNT : ItemsTypes::RAINBOW);
  if (shorter >= 3) return m_fallback(ItemsTypes::EXPLOSIVE);
  if (combine.hCount == 4) return ItemsTypes::VERTICAL_STRIPPED;
  if (combine.vCount == 4) return ItemsTypes::HORIZONTAL_STRIPPED;
  if (combine.IsCombineMatchBlock2x2()) return m_fallback(ItemsTypes::FIRECRACKER);
  return ItemsTypes::NONE;
}

}  // namespace Quindle
