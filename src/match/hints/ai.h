// The hint: a while after the board comes to rest it looks for the best move, outlines it and wiggles its pieces at
// growing intervals. When there is no move it calls for a reshuffle. One lives on the level controller's node.
#pragma once

#include <optional>

#include "match/grid/board_queries.h"
#include "match/hints/move_search.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class MatchEngine;

class AI : public Singleton<AI> {
 public:
  explicit AI(MatchEngine& engine) : m_engine(engine) {}
  static Ref<AI> THIS() { return Instance(); }
  void OnCreate() override { TakeOverInstance(); }

  // A board without pieces counts as having a move.
  bool IsMovePossible(bool bShowTip);
  // Starts the timed search anew.
  void CheckPossibleCombines();
  // These three take the hint away; the first two also put its pieces back to rest.
  void OnMove();
  void OnNPCPlaneAnimFinish() { OnMove(); }
  void ClearHintBorder();
  float GetHintDelay() const;
  // While a booster is aimed the hint stays away, as after a move; letting go starts the wait for it anew.
  void Hold(bool held);

  // While this is false a timed search that wakes ends without searching.
  bool allowShowTip = false;
  // Seconds until the search, and from there until the first showing.
  float hintDelay01 = 3;
  float hintDelay02 = 3;
  bool bUseExponentialBackoff = true;
  float exponentialBackoffBase = 2;

 private:
  Routine TimedSearch();
  void ProcessMoveDataTip(const MoveData& md, bool bShowTip);
  void showTip();
  Routine showTipCor();
  Routine CreateHintBorder();
  bool MayShow() const;

  MatchEngine& m_engine;
  ItemList nextMoveItems;
  std::optional<Coord> tipXSq;
  std::optional<Coord> tipOSq;
  Coord vDirection;
  int showCount = 0;
  bool m_held = false;
  RoutineHandle corCheckPossibleCombines;
  RoutineHandle corShowTip;
  RoutineHandle corCreateHintBorder;
  std::vector<Ref<Node>> goSqBorders;
};

}  // namespace Quindle

using Quindle::AI;
