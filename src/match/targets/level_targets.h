// Counts what the board collects against the level's goals. A collection counts when it lands on the goal's icon, so
// more can be in flight than a goal still needs.
#pragma once

#include <vector>

#include "board/board_roles.h"
#include "core/vocabulary/square_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/animation/clip.h"

namespace Quindle {

class MatchEngine;

class LevelTargets : public Object, public ILevelTargets {
 public:
  explicit LevelTargets(MatchEngine& engine);

  // For a piece that is being destroyed; true when a goal took it.
  bool CheckCollectedTarget(Item& itm);
  bool CheckCollectedTarget(Square& sq, Node* go, int layerIndx) override;
  bool CheckCollectedHiddenObjectTarget(Node& go, Sprite sprite) override;
  void CollectCollectable(const Collectable& collectable) override;
  // That goal always shows how many thriving cells there are.
  void UpdateThrivingTarget();

  bool AllTargetsAchieved() const;
  // These four look only at goals that are not met yet.
  bool IsItemPendingTarget(const Item* itm) const;
  bool ItemGeneratorAtSqHasPendingTarget(const Square& sq) const;
  bool HasTarget(const Square& sq) const;
  // -1 when no colour is wanted.
  int GetItemColorPendingCollection() const;

  // For ingredients and special pieces only.
  static bool ItemTypeMatchesTargetType(const Item& itm, TargetType tT);
  // For blocks, wires, solids and large obstacles only.
  static bool SquareTypeMatchesTargetType(SquareTypes sT, TargetType tT);

  // A goal's `indxPreFlyAnim` chooses one. It plays on a root that holds the copy "Collectable", whose picture is
  // its child "Copy".
  std::vector<Clip> targetPreFlyAnimList;
  bool itemRotateDuringCollect = false;

 private:
  template <class Test>
  int FirstPending(Test test) const;
  Node& MakeCopy(const Collectable& collectable) const;
  Routine StartAnimateCollectable(Ref<Node> item, Collectable collectable);
  Routine Fly(Ref<Node> item, Collectable collectable);
  void Land(Node& item, int targetIndx);

  MatchEngine& m_engine;
};

}  // namespace Quindle
