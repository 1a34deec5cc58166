// The cells that one piece passes in one fall. The fall planner owns the paths, at stable addresses; a path is in use
// while it has a piece.
#pragma once

#include <vector>

#include "platform/base/ref.h"

namespace Quindle {

class Item;
class Portal;
class Square;

class FallPath : public Object {
 public:
  void Add(Square& sq, int stepId, const Portal* processingPortal);
  void Clear();
  // -1 before the first cell is reached.
  int GetLastProcessedStepId() const { return lastProcessedIndx < 0 ? -1 : stepIds[lastProcessedIndx]; }
  // False only while the piece has yet to reach a cell of that step.
  bool HasFinishedProcessingStepId(int id) const;

  std::vector<Ref<Square>> squares;
  std::vector<int> stepIds;
  std::vector<const Portal*> processingPortals;  // the portal through which each cell is entered, or null
  Ref<Item> item;
  int lastProcessedIndx = -1;
};

}  // namespace Quindle
