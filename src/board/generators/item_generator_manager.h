// The level's item generators: objects that hits charge stage by stage, until they dispense to the board or a goal.
// The hits of a frame are gathered, and worked off in one pass.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/cells/footprint.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

class ItemGenerator;

class ItemGeneratorManager {
 public:
  ItemGeneratorManager();
  ~ItemGeneratorManager();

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

  bool HasItemGenerator(const Square& sq) const { return GetItemGeneratorAt(sq) != nullptr; }
  // Null for a cell that no standing generator covers.
  const ItemGenerator* GetItemGeneratorAt(const Square& sq) const;
  // Whether a generator on that cell still has something for a goal of that type.
  bool HasPendingTargetAt(int col, int row, TargetType type) const;
  // Replaces a cell of a generator by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;
  float GetPartialCompletion(TargetType type) const;
  bool IsProcessing() const { return bProcessing; }
  bool IsProcessingFullyCompleted() const { return !corProcessSquaresHit.Running(); }

 private:
  std::vector<ItemGenerator*> Standing() const;
  bool IsBoardBusy() const;
  Routine ProcessSquaresHit();
  Routine SeeHitThrough(ItemGenerator* generator);

  std::vector<std::unique_ptr<ItemGenerator>> ItemGenerators;
  SquaresHit squaresHit;
  RoutineHandle corProcessSquaresHit;
  std::vector<RoutineHandle> corsRunning;
  bool bProcessing = false;
  int nCollected = 0;
};

}  // namespace Quindle
