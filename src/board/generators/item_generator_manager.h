// The level's item generators: objects that hits charge stage by stage, until they dispense to the board or a goal.
// The hits of a frame are gathered, and worked off in one pass.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/cells/footprint.h"
#include "core/vocabulary/target_type.h"

namespace Quindle {

class ItemGenerator;
class ItemGeneratorPrefab;
struct ItemGeneratorTemplate;
enum class ItemGeneratorType;

class ItemGeneratorManager {
 public:
  ItemGeneratorManager();
  ~ItemGeneratorManager();

  // Builds the template's object, named by its kind, and sets its stage. It is not yet on the board.
  static Ref<ItemGeneratorPrefab> CreateInstance(const ItemGeneratorTemplate& prefab, int startAtStage);
  // The kind of generator of a cell kind; ItemGen_01 for what is none.
  static ItemGeneratorType SquareTypeToLOType(int sqType);

  void LoadItemGenerators(std::string_view strItemGenerators);
  // Clears the cell obstacles under them, before the board is built.
  void FixSquaresObstacleType(LevelConfig& LC) const;
  // Places them on the built board.
  void CreateItemGenerators();

  void OnSquareHit(Square& sq, bool byPowerup, int matchClr);
  // Lets a booster's hits count again.
  void OnBoosterUsed();
  // Once the board has settled after a player's operation.
  void OnFallComplete();
  void DoAutoTransitions();
  void OnItemCollected(int targetIndx);
  void OnIGStageAnimCompleted(ItemGenerator& aIG, bool bAllTargetsReached);
  void OnIGCollected() { ++nCollected; }
  void ClearAnyDestroyedItemGenerators();

  bool HasItemGenerator(const Square& sq) const;
  // Null where no generator stands.
  const ItemGenerator* GetItemGeneratorAt(int col, int row) const;
  // Whether a generator on that cell still has something for a goal of that type.
  bool HasPendingTargetAt(int col, int row, TargetType type) const;
  // Replaces a cell of a generator by its covered cell under the pointer, which is in screen pixels.
  void GetSqHit(Vec2 mousePos, Ref<Square>& sq) const;
  float GetPartialCompletion(TargetType type) const;
  bool IsProcessing() const { return bProcessing; }
  bool IsProcessingFullyCompleted() const { return !bInProcessingSquaresHit; }
  bool IGDestroyInProgress() const;
  bool PlaceOnBoardInProgress() const;

 private:
  std::vector<ItemGenerator*> Standing() const;
  bool IsBoardBusy() const;
  Routine ProcessSquaresHit();

  std::vector<std::unique_ptr<ItemGenerator>> ItemGenerators;
  // Under "[col,row]" of each of their cells.
  std::map<std::string, ItemGenerator*> sqCoordsToItemGeneratorMap;
  SquaresHit squaresHit;
  RoutineHandle corProcessSquaresHit;
  std::vector<RoutineHandle> corsRunning;
  bool bProcessing = false;
  bool bInProcessingSquaresHit = false;
  int nCollected = 0;
};

}  // namespace Quindle
