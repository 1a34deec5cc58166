// What the match engine asks of the level around it. The level controller implements this, and outlives its engine.
// (Score goes up through the board's ILevelFlow.)
#pragma once

#include "core/vocabulary/game_state.h"
#include "core/vocabulary/items_types.h"

namespace Quindle {

class Square;

class IMatchHost {
 public:
  // Enters the state and runs its action.
  virtual void SetGameStatus(GameState state) = 0;
  virtual void CheckWinLose() = 0;
  virtual int LevelScore() const = 0;
  // From 0 to 100, without the partial progress of obstacles and generators.
  virtual float PercentTargetsCompleted() const = 0;
  virtual bool IsTutorialStepPending() const = 0;

  // One of the congratulation words, with its voice.
  virtual void ShowGratzWord() = 0;
  virtual void ShowNoMoreMatches() = 0;
  // A goal has counted down: the pet reacts.
  virtual void OnTargetCollected() = 0;
  // A piece of that kind was removed from the cell during the bonus phase, which may pay coins for it.
  virtual void OnBonusItemDestroyed(ItemsTypes type, Square& from) = 0;

  // The first deal begins (the level's clocks start from 0), and stands (the pause button waits for the boosts).
  virtual void OnDealStarted() = 0;
  virtual void OnDealFinished() = 0;
  // Starts the routine that places the pre-level boosts after so many seconds.
  virtual void StartPreBoosts(float delay) = 0;
  // Twice in each reshuffle, as it begins: the level counts as loaded anew.
  virtual void OnBoardReloaded() = 0;
  // The reshuffled pieces have landed: boosts that are still unplaced go in now.
  virtual void OnReshuffleLanded() = 0;
  // Turns one random plain piece into a vertical striped powerup, for a board that cannot be given a move otherwise.
  virtual void PlaceFallbackStripes() = 0;

 protected:
  ~IMatchHost() = default;
};

}  // namespace Quindle
