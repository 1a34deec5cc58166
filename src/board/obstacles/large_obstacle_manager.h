// The level's large obstacles: objects that cover a rectangle of cells and are worn down by hits on them.
#pragma once

#include <string_view>
#include <vector>

#include "core/vocabulary/target_type.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace Quindle {

class LevelConfig;
class Square;

class LargeObstacleManager {
 public:
  void LoadLargeObstacles(std::string_view strLargeObstacles);
  // Clears the cell obstacles under them, before the board is built.
  void FixSquaresObstacleType(LevelConfig& LC) const;
  // Places them on the built board and deals out the hidden prizes.
  void CreateLargeObstacles();

  void OnSquareHit(Square& sq, bool byPowerup, int matchClr);
  // Lets a booster's hits count again.
  void OnBoosterUsed();
  void UpdateColorChangerLayers();

  bool HasLargeObstacle(const Square& sq) const;
  // Replaces a cell of an obstacle by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;
  float GetPartialCompletion(TargetType type) const;
  bool IsProcessing() const { return bProcessing; }
  bool IsProcessingFullyCompleted() const { return !bInProcessingSquaresHit; }

  // The colours that the level can bring; colour changers keep to them.
  std::vector<int> levelClrs;
  bool bProcessing = false;

 private:
  bool bInProcessingSquaresHit = false;
};

}  // namespace Quindle
