// The level's belts. The level counts moves on them, and the cascade steps them when the board is still.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/links/conveyor.h"
#include "platform/scene/routine.h"

namespace Quindle {

class ConveyorManager {
 public:
  // A malformed belt is logged and left out.
  void LoadConveyors(const std::vector<std::string>& strConveyors);
  void LoadConveyor(std::string_view strConveyor);
  // The part of `current`, entered from `previous` and left towards `next`.
  static void AddConveyorPart(Conveyor& conv, CellCoords previous, CellCoords current, CellCoords next);

  // Of the first belt that covers the cell; null when none does.
  ConveyorPart* GetPart(int col, int row);
  void OnMove();
  bool IsStepPending() const;
  // Ends when the pieces of every belt that was due have arrived.
  Routine StepConveyors();

  std::vector<Conveyor> conveyors;
  bool bSteppingConveyors = false;
};

}  // namespace Quindle
