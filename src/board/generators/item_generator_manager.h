// The level's item generators: objects that hits charge stage by stage, until they dispense to the board or a goal.
#pragma once

#include <string_view>

#include "core/vocabulary/target_type.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace Quindle {

class LevelConfig;
class Square;

class ItemGeneratorManager {
 public:
  void LoadItemGenerators(std::string_view strItemGenerators);
  // Clears the cell obstacles under them, before the board is built.
  void FixSquaresObstacleType(LevelConfig& LC) const;
  // Places them on the built board.
  void CreateItemGenerators();

  void OnSquareHit(Square& sq, bool byPowerup, int matchClr);
  // Lets a booster's hits count again.
  void OnBoosterUsed();
  void OnFallComplete();
  void OnItemCollected(int targetIndx);

  bool HasItemGenerator(const Square& sq) const;
  // Whether a generator on that cell still has something for a goal of that type.
  bool HasPendingTargetAt(int col, int row, TargetType type) const;
  // Replaces a cell of a generator by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;
  float GetPartialCompletion(TargetType type) const;
  bool IsProcessing() const { return bProcessing; }
  bool IsProcessingFullyCompleted() const { return !bInProcessingSquaresHit; }

  bool bProcessing = false;

 private:
  bool bInProcessingSquaresHit = false;
};

}  // namespace Quindle
