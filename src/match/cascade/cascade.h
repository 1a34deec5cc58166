// The routine that follows every change of the board: let the pieces fall, destroy what matches, and repeat until the
// board is still; then hand it back to the player. Input is refused from its start to its end.
#pragma once

#include <vector>

#include "board/board_roles.h"
#include "match/grid/board_queries.h"
#include "platform/scene/routine.h"

namespace Quindle {

class MatchEngine;

class Cascade : public Object, public ICascade {
 public:
  explicit Cascade(MatchEngine& engine);

  // Starts the cascade; does nothing while one runs.
  void FindMatches() override;
  // Destroys the groups that a swap has just made.
  void CombineAndDestroy() override;
  // Routines, for the board to run: the cascade after a moment, or after a delay and every pending hit.
  Routine FindMatchDelay();
  Routine FindMatchesPostAllDestroy(float delay);
  // Runs the routine the next time that the board comes to rest, in place of one that is still waiting.
  void RunWhenStill(Routine routine) { m_postFall = std::move(routine); }

  bool IsAllItemsFallDown() const;
  bool IsIngredientFalling() const;
  // No piece, cell, large obstacle or generator is still dealing with a hit.
  bool AreAllHitsFinished() const;
  void CheckItemsPositionsAndUpdateColor();

  int gratzMinComboDepth = 1;
  bool bPreWinAnimWaitForFallDown = true;
  // Seconds: before a matched piece that is not plain goes, while a swap's powerup forms, before each fall, after a
  // hidden object shows, before the board counts as still, after a step's groups, and after its ingredients.
  float fallDownWFS_02 = 0.1f;
  float fallDownWFS_03 = 0.5f;
  float fallDownWFS_05 = 0.2f;
  float fallDownWFS_06 = 0.2f;
  float fallDownWFS_07 = 0.1f;
  float fallDownWFS_09 = 0.1f;
  float fallDownWFS_10 = 0.02f;

 private:
  Routine FallingDown();
  Routine AwaitSwapPowerup();
  Routine FallStep();
  Routine MatchStep();
  void IdleTail();

  std::vector<ItemList> DetectGroups();
  void CheckIngredient();
  bool AreObstaclesProcessing() const;

  MatchEngine& m_engine;
  Routine m_postFall;
  ItemList destroyAnyway;
  bool m_stepDestroyed = false;
  int lastItemClrUpdatePlayerOpID = -1;
};

}  // namespace Quindle
