// One generator of the level in play: its cells, and the marks of the hits on them. Its manager owns it.
#pragma once

#include <optional>
#include <set>

#include "board/cells/footprint.h"
#include "board/generators/item_generator_prefab.h"

namespace Quindle {

class ItemGenerator {
 public:
  enum class eState { Init, PartiallyCollected, FullyCollected };

  // Throws LevelFormatError for a number that is out of range.
  ItemGenerator(int c, int r, int prefabIndx, int startAtStage);
  // Its object may outlive it by a frame, and must not call it back.
  ~ItemGenerator();
  ItemGenerator(const ItemGenerator&) = delete;
  ItemGenerator& operator=(const ItemGenerator&) = delete;

  void CreateInstance();
  // Finds its cells, and gives them its kind.
  void UpdateSquaresList();
  // However many of its cells were hit, they make one stage. The hits are read before the first wait.
  Routine ProcessSquaresHit(const SquaresHit& squaresHit);
  bool ProcessHits_MultiLayer(int nHits, const std::vector<int>* matchColors, int nHitsPowerup);
  // Bound to its object's stage clips: starts another round, or its end.
  void OnStageAnimCompleted(bool bAllTargetsReached);
  // Once its object has destroyed itself outside a pass. True for the call that takes it off the board.
  bool ClearIfDestroyed();
  void OnBoosterUsed() { lastProcessedPlayerOp = lastProcessedCombo = -1; }

  // Whether the player's operation in progress hit it; with `bExcludeBooster` a booster's reset forgets that.
  bool WasHitInCurrentPlayerOp(bool bExcludeBooster) const;
  bool IsFullyCollected() const { return state == eState::FullyCollected; }
  bool SpansSquare(const Square& sq) const { return !IsFullyCollected() && footprint.Covers(sq); }
  // The matches that its item still needs once it is out; none when it has nothing more for that goal.
  std::optional<int> HasPendingTarget(TargetType type) const;
  // Replaces a cell of it by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;

  const ItemGeneratorTemplate& prefab;
  Footprint footprint;
  // Gone once it is off the board.
  Ref<ItemGeneratorPrefab> igInst;

 private:
  // Off the board: its cells are freed `refillDelay` seconds from now, and then its object goes.
  void Collect(float refillDelay);

  int startAtStage;
  eState state = eState::Init;
  int lastProcessedPlayerOp = -1;
  int lastProcessedCombo = -1;
  // Boosters do not reset this one.
  int lastProcessedPlayerOpPersist = -1;
  std::set<const Square*> squaresHitCurrFall;
};

}  // namespace Quindle
