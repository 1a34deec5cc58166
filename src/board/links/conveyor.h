// One belt: after a set number of moves, every piece on it moves one cell along.
#pragma once

#include <map>
#include <vector>

#include "board/model/level_text.h"
#include "platform/base/ref.h"
#include "platform/data/enum_names.h"

namespace Quindle {

class Item;
class Square;

enum class ConveyorPartDir { Up, Down, Left, Right };
QUINDLE_ENUM_NAMES(ConveyorPartDir, Up, Down, Left, Right)

// Rows grow downward.
CellCoords PartDirToCoordDelta(ConveyorPartDir dir);
ConveyorPartDir CoordDeltaToPartDir(int dx, int dy);

struct ConveyorPart {
  CellCoords coords;
  // The directions of travel into and out of the cell.
  ConveyorPartDir fromPrev = ConveyorPartDir::Down;
  ConveyorPartDir toNext = ConveyorPartDir::Down;
  Ref<Square> sq{};  // bound when the board is built
};

class Conveyor {
 public:
  // An empty belt; its parts are added in belt order, and then UpdateLooping.
  Conveyor(int stepAfterMoves, float startDelay);

  // Throws LevelFormatError for a cell that the belt already has.
  void AddPart(CellCoords coords, ConveyorPart part);
  // A belt whose last cell is beside its first is a loop; an open one straightens its ends.
  void UpdateLooping();

  ConveyorPart* GetPart(CellCoords coords);
  void OnMove() { ++nTurnsElapsedSinceStep; }
  // False while an obstacle stands on the belt.
  bool CanStep() const;
  bool IsStepPending() const { return nTurnsElapsedSinceStep >= stepAfterMoves && CanStep(); }
  void Step();
  bool IsStillStepping() const;

  int GetStepAfterMoves() const { return stepAfterMoves; }
  float GetStartDelay() const { return startDelay; }
  int TotalParts() const { return static_cast<int>(parts.size()); }
  bool IsLooping() const { return bLooping; }

 private:
  void WrapAround(Item& piece) const;

  std::vector<ConveyorPart> parts;
  // Where each cell's part is in `parts`.
  std::map<CellCoords, std::size_t> coordToPartMap;
  int stepAfterMoves;
  float startDelay;
  int nTurnsElapsedSinceStep = 0;
  bool bLooping = true;
};

}  // namespace Quindle
