// What the level controller asks of the booster panel and of the tutorial. A level plays without either.
#pragma once

#include "core/vocabulary/boost_type.h"
#include "platform/base/launch.h"

namespace Quindle {

class Item;
class Square;

class ILevelBoosters {
 public:
  // Sets the panel up, as the board comes in.
  virtual void InitBoosts() = 0;
  // None while no booster is chosen.
  virtual BoostType ActivatedBoostType() const = 0;
  // The player has aimed the chosen booster at a cell that it can be used on.
  virtual void ActivateBoosterShovel(Square& square) = 0;
  // The directions are ClearRowLR, ClearRowRL, ClearColTB and ClearColBT, from 0.
  virtual void ActivateBoosterClearLine(Square& square, int direction) = 0;
  virtual void ActivateBoosterMeteorShower(Square& square) = 0;
  virtual void ActivateBoosterRandomColor(Item& item) = 0;
  // Lock the panel and tint the board, and back.
  virtual void HighlightBoard() = 0;
  virtual void NormalView() = 0;

 protected:
  ~ILevelBoosters() = default;
};

class ILevelTutorial {
 public:
  virtual bool IsStepPending() const = 0;
  virtual bool FTUEAllowsTap(Square& square) const = 0;
  virtual bool FTUEAllowsDoubeTap(Square& square) const = 0;
  virtual bool AllowsBooster(BoostType type) const = 0;
  virtual void OnBoostButtonActivated() = 0;
  // The chosen booster has been aimed.
  virtual void OnItemTapped() = 0;
  virtual void OnItemDoubleTapped(Item& item) = 0;
  virtual void OnLevelCompleted() = 0;

 protected:
  ~ILevelTutorial() = default;
};

}  // namespace Quindle
