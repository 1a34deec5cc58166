// Match detection on the live board: the groups that the cascade destroys, with the powerups that they leave behind,
// and the simpler whole-board scan that only asks whether a match is ready.
#pragma once

#include <vector>

#include "board/cells/square.h"
#include "match/detect/group_finder.h"
#include "match/grid/board_queries.h"

namespace Quindle {

class MatchEngine;

class CombineManager {
 public:
  explicit CombineManager(MatchEngine& engine);

  // Unless it is a dry run, a group that makes a powerup leaves that kind pending on one of its pieces.
  std::vector<ItemList> GetCombine(bool bDryRun);
  std::vector<ItemList> GetMatches(FindSeparating separating = FindSeparating::NONE, int matches = 3);
  // The kind that the level puts in the place of one that it disables; any other kind stands for itself.
  ItemsTypes GetPowerupFallback(ItemsTypes type) const;
  // By the powerups' ranking, which a piece's pending kind must be below for a group to replace it.
  static bool IsType1Higher(ItemsTypes type1, ItemsTypes type2);

 private:
  Item& ChoosePowerupPiece(Item& median, const ItemList& group) const;
  void PlanPowerup(ItemsTypes kind, Item& median, const ItemList& group) const;
  // The group's pieces merge into that piece when they break.
  static void UpdatePwrupFormationCoords(const ItemList& group, const Item& pwrupItem);

  MatchEngine& m_engine;
  GroupFinder m_finder;
};

}  // namespace Quindle
