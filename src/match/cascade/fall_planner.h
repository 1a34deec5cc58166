// Plans a whole fall at once, in steps of one cell, and moves the pieces in the model as it goes; they then walk their
// paths in lockstep. It also makes the pieces that enter from above.
#pragma once

#include <deque>

#include "board/board_roles.h"
#include "board/pieces/fall_path.h"

namespace Quindle {

class MatchEngine;

class FallPlanner : public Object, public IFallPlanner {
 public:
  explicit FallPlanner(MatchEngine& engine);

  // Once for each level, after the topmost rows are known: marks the portal exits, then the cells that make pieces.
  void SetSquarePortalOutReferences();
  bool SquareCanGenNewItem(const Square& sq) const;
  // Only when a wall, a large obstacle or a generator has gone.
  void UpdateFallSqReferences();

  void ComputeFallPaths();
  void AnimateItemsAlongPaths();
  bool AllAnimateItemsAlongPathsFinished() const;
  bool HaveAllItemsFinishedProcessingFallPathStepId(int id) const override;
  void ReturnFallPath(FallPath& path) override { path.Clear(); }

 private:
  struct Sweep {
    bool moved = false;
    // A piece has left a portal's cell, which may free a way for pieces that were visited before.
    bool rescan = false;
  };

  Sweep SweepBoard(int stepId);
  bool TryMove(Square& sq, int stepId);
  bool TryCreate(Square& sq, int stepId);
  void AddStep(Item& item, Square& to, int stepId, const Portal* portal);
  FallPath& GetunusedFallPath();

  MatchEngine& m_engine;
  std::deque<FallPath> fallPaths;
  bool bLeftToRight = false;
};

}  // namespace Quindle
