// One generator of the level in play: its cells, and the marks of the hits on them. Its manager owns it.
#pragma once

#include <optional>
#include <set>

#include "board/cells/footprint.h"
#include "board/generators/item_generator_prefab.h"

namespace Quindle {

class ItemGenerator {
 public:
  // Throws LevelFormatError for a number that is out of range.
  ItemGenerator(int c, int r, int prefabIndx, int startAtStage);

  void CreateInstance();
  // However many of its cells were hit, they make one stage. True when that was accepted.
  bool ProcessSquaresHit(const SquaresHit& squaresHit);
  // Once its object has destroyed itself. True for the call that takes it off the board.
  bool ClearIfDestroyed(float refillDelay);
  void OnBoosterUsed() { lastProcessedPlayerOp = lastProcessedCombo = -1; }

  bool WasHitInCurrentPlayerOp() const;
  bool IsFullyCollected() const { return !igInst; }
  bool SpansSquare(const Square& sq) const { return !IsFullyCollected() && footprint.Covers(sq); }
  // The matches that its item still needs once it is out; none when it has nothing more for that goal.
  std::optional<int> HasPendingTarget(TargetType type) const;

  const ItemGeneratorTemplate& prefab;
  Footprint footprint;
  // None once it is off the board.
  Ref<ItemGeneratorPrefab> igInst;

 private:
  SquareTypes m_squareType;
  int startAtStage;
  int lastProcessedPlayerOp = -1;
  int lastProcessedCombo = -1;
  // Boosters do not reset this one.
  int lastProcessedPlayerOpPersist = -1;
  std::set<const Square*> squaresHitCurrFall;
};

}  // namespace Quindle
