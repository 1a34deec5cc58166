// The level's large obstacles: objects that cover a rectangle of cells and are worn down by hits on them. The hits of
// a frame are gathered, and worked off in one pass.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/cells/footprint.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

class LargeObstacle;
enum class LargeObstacleType;

class LargeObstacleManager {
 public:
  LargeObstacleManager();
  ~LargeObstacleManager();

  // The kind of obstacle of a cell kind; MultiLayer for what is none.
  static LargeObstacleType SquareTypeToLOType(int sqType);

  void LoadLargeObstacles(std::string_view strLargeObstacles);
  // Clears the cell obstacles under them, before the board is built.
  void FixSquaresObstacleType(LevelConfig& LC) const;
  // Places them on the built board and deals out the hidden prizes.
  void CreateLargeObstacles();

  void OnSquareHit(Square& sq, bool byPowerup, int matchClr);
  // Lets a booster's hits count again.
  void OnBoosterUsed();
  void UpdateColorChangerLayers();
  void OnLOCollected() { ++nCollected; }
  bool IsLevelColor(int color) const;
  // The next of the level's colours, wrapping round; the same one when the level has none.
  int NextLevelColor(int color) const;

  bool HasLargeObstacle(const Square& sq) const { return At(sq) != nullptr; }
  // Null for a cell that no standing obstacle covers.
  const LargeObstacle* At(const Square& sq) const;
  // Replaces a cell of an obstacle by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;
  float GetPartialCompletion(TargetType type) const;
  bool IsProcessing() const { return bProcessing; }
  bool IsProcessingFullyCompleted() const { return !bInProcessingSquaresHit; }

  // The colours that the level can bring; colour changers keep to them.
  std::vector<int> levelClrs;

 private:
  void ReadSettings(std::string_view settings);
  void DealHiddenPrizes();
  Routine ProcessSquaresHit();

  std::vector<std::unique_ptr<LargeObstacle>> largeObstacles;
  SquaresHit squaresHit;
  // Of the hidden kind: how many hold a prize (-1 is all), and which of them surely do.
  int nHidden = -1;
  std::vector<int> hiddenAtArr;
  RoutineHandle corProcessSquaresHit;
  std::vector<RoutineHandle> corsRunning;
  bool bProcessing = false;
  bool bInProcessingSquaresHit = false;
  int nCollected = 0;
};

}  // namespace Quindle
