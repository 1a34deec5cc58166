/*
 * Turns the finder's groups of cells into lists of live pieces. GetCombine takes a snapshot, lets
 * GroupFinder search it, copies each group out before the pool is reused, and has PlanPowerup
 * leave the pending kind on the piece that ChoosePowerupPiece picks. GetMatches works apart from
 * this, straight on the squares.
 */
#include "match/detect/combine_manager.h"

#include <algorithm>

#include "board/level_view.h"
#include "match/match_engine.h"

namespace Quindle {

CombineManager::CombineManager(MatchEngine& engine)
    : m_engine(engine), m_finder([this](ItemsTypes type) { return GetPowerupFallback(type); }) {}

std::vector<ItemList> CombineManager::GetCombine(bool bDryRun) {
  const PieceGrid grid = m_engine.queries.Snapshot();
  std::vector<ItemList> groups;
  for (const Combine* combine : m_finder.Find(grid)) {
    const ItemList& group = groups.emplace_back(m_engine.queries.ItemsIn(combine->items));
    if (!bDryRun && combine->nextType != ItemsTypes::NONE) {
      PlanPowerup(combine->nextType, *m_engine.queries.ItemAt(combine->GetMedianItem(grid)), group);
    }
    for (const Ref<Item>& item : group) item->OnCombined();
  }
  return groups;
}

Item& CombineManager::ChoosePowerupPiece(Item& median, const ItemList& group) const {
  Item* moved = m_engine.board.lastDraggedItem;
  // In a swap the group may belong to the other piece: if red is dragged and trades places with
  // blue, a blue group takes the blue piece. A piece outside the group gives way to the median.
  if (moved && moved->COLOR != median.COLOR) moved = m_engine.board.lastSwitchedItem;
  return moved && std::ranges::count(group, moved) > 0 ? *moved : median;
}

void CombineManager::PlanPowerup(ItemsTypes kind, Item& median, const ItemList& group) const {
  Item& powerup = ChoosePowerupPiece(median, group);
  // A pending kind of equal or higher rank stays, together with its formation coordinates. The
  // fallback matters here for the striped kinds, which SetNextItemType returns without applying
  // it.
  if (IsType1Higher(kind, powerup.nextType)) {
    powerup.nextType = GetPowerupFallback(kind);
    UpdatePwrupFormationCoords(group, powerup);
  }
  for (const Ref<Item>& item : group) item->square->Highlight(item, true);
}

void CombineManager::UpdatePwrupFormationCoords(const ItemList& group, const Item& pwrupItem) {
  for (const Ref<Item>& item : group) item->pwrupFormationCoords = {pwrupItem.square->col, pwrupItem.square->row};
}

bool CombineManager::IsType1Higher(ItemsTypes type1, ItemsTypes type2) {
  return Item::GetItemTypeRank(type1) > Item::GetItemTypeRank(type2);
}

std::vector<ItemList> CombineManager::GetMatches(FindSeparating separating, int matches) {
  LevelView& board = m_engine.board;
  board.countedSquares.clear();
  std::vector<ItemList> newCombines;
  for (int col = 0; col < board.LC->maxCols; ++col) {
    for (const Ref<Square>& square : m_engine.queries.GetColumnSquares(col)) {
      if (!square->item || std::ranges::count(board.countedSquares, square->item.Get()) > 0) continue;
      ItemList found = square->FindMatchesAround(separating, matches);
      if (std::ssize(found) >= matches) newCombines.push_back(std::move(found));
    }
  }
  return newCombines;
}

ItemsTypes CombineManager::GetPowerupFallback(ItemsTypes type) const {
  const std::vector<DisabledPowerup>& disabled = m_engine.board.LC->disabledPowerups;
  // The lookup is a single step: the fallback is not itself looked up in the list.
  const auto record = std::ranges::find(disabled, type, &DisabledPowerup::powerup);
  return record == disabled.end() ? type : record->fallback;
}

}  // namespace Quindle
