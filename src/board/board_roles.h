// What the board asks of the match engine and of the level, through Role<I>::Get(). Every role but the tutorial's
// and the seeding's must be taken before a board is built.
#pragma once

#include <optional>
#include <vector>

#include "board/blast.h"
#include "core/vocabulary/items_types.h"
#include "platform/base/launch.h"
#include "platform/render/sprite.h"

namespace Quindle {

class FallPath;
class Item;
class Node;
class Square;
struct sqDestroyEffectData;
struct TargetData;

class IDetonation {
 public:
  virtual void DestroyItem(Item& item, const DestroyRequest& request) = 0;
  // Each is true when it took the swapped pair. Either piece is null after a swap into an empty cell.
  virtual bool CheckChocoRainbow(Item* item1, Item* item2) = 0;
  virtual bool CheckFirecrackerAndFirecracker(Item* item1, Item* item2) = 0;
  virtual bool CheckFirecrackerSwitch(Item* item1, Item* item2) = 0;
  virtual bool CheckTNTSwitch(Item* item1, Item* item2) = 0;
  virtual bool CheckTNTAndTNT(Item* item1, Item* item2) = 0;
  virtual bool CheckStrippedAndStripped(Item* item1, Item* item2) = 0;
  virtual bool CheckSwitchStripped(Item* item1, Item* item2) = 0;
  virtual bool CheckExplosiveAndExplosive(Item* item1, Item* item2) = 0;
  virtual bool CheckSwitchExplosive(Item* item1, Item* item2) = 0;

 protected:
  ~IDetonation() = default;
};

class ICascade {
 public:
  virtual void FindMatches() = 0;
  virtual void CombineAndDestroy() = 0;

 protected:
  ~ICascade() = default;
};

class IFallPlanner {
 public:
  virtual bool HaveAllItemsFinishedProcessingFallPathStepId(int id) const = 0;
  virtual void ReturnFallPath(FallPath& path) = 0;

 protected:
  ~IFallPlanner() = default;
};

// Something that leaves the board for a goal.
struct Collectable {
  Ref<Node> go{};
  int targetIndx = 0;
  Sprite sprite{};
  bool bRotate = false;
  const sqDestroyEffectData* sded = nullptr;
  int layerIndx = 0;
  int iClr = 0;
  float endScale = 0.5f;
  bool bUseNoEffect = false;
};

class ILevelTargets {
 public:
  // `go` is the cell's bottom layer of that kind. False when nothing showed the layer's end.
  virtual bool CheckCollectedTarget(Square& sq, Node* go, int layerIndx) = 0;
  virtual bool CheckCollectedHiddenObjectTarget(Node& go, Sprite sprite) = 0;
  virtual void CollectCollectable(const Collectable& collectable) = 0;

 protected:
  ~ILevelTargets() = default;
};

class IRefillColors {
 public:
  virtual int GetColBasedOnItemGenConfig(const std::vector<int>& excludedCols) = 0;
  virtual int GetColProbBasedOnItemGenConfig(int color) const = 0;
  virtual void RemoveColorsAboveOccuranceThreshold(std::vector<int>& inclColors) const = 0;
  virtual bool CanGenerateIngredientAtCol(const TargetData& ingrTargetData, int col) const = 0;
  virtual void OnItemGenerated(int col, ItemsTypes type) = 0;

 protected:
  ~IRefillColors() = default;
};

class IPowerupSeeding {
 public:
  // The colour that the new piece must take, when a shape could be arranged round it.
  virtual std::optional<int> TryGenPowerupPattern(Item& item) = 0;
  virtual std::optional<int> TryGenPowerup(Item& item) = 0;

 protected:
  ~IPowerupSeeding() = default;
};

class ILevelFlow {
 public:
  virtual void OnMove(bool bDecrementLimit) = 0;
  virtual void PopupScore(int value, Vec2 pos, int color) = 0;
  virtual void OnPowerupComboDetonated() = 0;
  // The level's star scores have been read.
  virtual void InitBar() = 0;

 protected:
  ~ILevelFlow() = default;
};

class IBoardBoosters {
 public:
  virtual bool IsHandActive() const = 0;
  // Counts the use, and plays the hand's sound and its effect on the piece.
  virtual void BeginHandSwap(Item& dragged) = 0;
  virtual void SpendActivatedBoost() = 0;

 protected:
  ~IBoardBoosters() = default;
};

class IBoardTutorial {
 public:
  // Asked only when both cells hold a piece.
  virtual bool FTUEAllowsSwap(Square& sq1, Square& sq2) = 0;
  virtual void OnItemSwaped() = 0;

 protected:
  ~IBoardTutorial() = default;
};

// A component on a goal slot's count, which keeps it up to date.
class ITargetCounter {
 public:
  virtual void SetTargetIndx(int index) = 0;

 protected:
  ~ITargetCounter() = default;
};

}  // namespace Quindle
