// Which piece or cell serves which goal. The flights are in target_flights.cpp.
#include "match/targets/level_targets.h"

#include <algorithm>

#include "board/cells/square.h"
#include "board/level_view.h"
#include "match/match_engine.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {
namespace {

using enum TargetType;

// The distance counts only while the goals are declared in an unbroken run: with ITEM1 as the
// first, ITEM3 gives 2, which is then used as a colour index.
int Offset(TargetType type, TargetType first) { return static_cast<int>(type) - static_cast<int>(first); }

bool IsColorGoal(TargetType type) { return type >= ITEM1 && type <= ITEM6; }

// Without the goal for either kind of stripes, and without asking whether a special piece is ready to go.
bool PieceServes(const Item& piece, TargetType type) {
  if (IsColorGoal(type)) return piece.MatchesColor(Offset(type, ITEM1));
  switch (type) {
    case PWR_FIRECRACKER: return piece.currentType == ItemsTypes::FIRECRACKER;
    case PWR_EXPLOSIVE: return piece.currentType == ItemsTypes::EXPLOSIVE;
    case PWR_VERTICAL_STRIPPED: return piece.currentType == ItemsTypes::VERTICAL_STRIPPED;
    case PWR_HORIZONTAL_STRIPPED: return piece.currentType == ItemsTypes::HORIZONTAL_STRIPPED;
    case PWR_TNT: return piece.currentType == ItemsTypes::TNT;
    case PWR_RAINBOW: return piece.currentType == ItemsTypes::RAINBOW;
    default: return LevelTargets::ItemTypeMatchesTargetType(piece, type);
  }
}

// A special piece must also offer a node to collect, since CheckCollectedTarget sends that node
// off in place of the piece's own.
bool CanBeCollectedFor(const Item& piece, TargetType type) {
  return PieceServes(piece, type) && (piece.currentType != ItemsTypes::SPECIAL || piece.GetSpecialCollectedGO().go);
}

bool CellServes(SquareTypes cell, TargetType type) {
  return type == THRIVING ? cell == SquareTypes::THRIVING : LevelTargets::SquareTypeMatchesTargetType(cell, type);
}

}  // namespace

LevelTargets::LevelTargets(MatchEngine& engine) : m_engine(engine) {
  Role<ILevelTargets>::Take(*this);
  // A goal's index 0 picks the swell and 1 the wiggle, so the order here matters. Both clips find
  // the picture by the path "Collectable/Copy", so those names must stay the same as the ones
  // MakeCopy gives its nodes.
  targetPreFlyAnimList = {Clip("Swell").Scale("Collectable/Copy", {{0, 1}, {0.15f, 1.4f}, {0.25f, 1.2f}}),
                          Clip("Wiggle").Rotation("Collectable/Copy", {{0, 0}, {0.1f, 18}, {0.22f, -18}, {0.32f, 0}})};
}

// Walks the goals in list order and skips the met ones before asking the test. With 0, 3 and 2
// left and a test that fits the last two, it returns 1. An index is returned, not a pointer,
// because the flight carries it and looks the goal up again on landing.
template <class Test>
int LevelTargets::FirstPending(Test test) const {
  const std::vector<TargetData>& goals = m_engine.board.LC->targets;
  const auto found =
      std::ranges::find_if(goals, [&](const TargetData& goal) { return goal.left > 0 && test(goal.type); });
  return found == goals.end() ? -1 : static_cast<int>(found - goals.begin());
}

bool LevelTargets::CheckCollectedTarget(Item& itm) {
  // One piece serves one goal at most: if a goal for either kind of stripes and one for vertical
  // stripes are both pending, the earlier in the list takes it.
  const int index = FirstPending([&itm](TargetType type) {
    return type == PWR_VERT_HORI_STRIPPED ? Item::IsTypeStrippedPowerup(itm.currentType) : CanBeCollectedFor(itm, type);
  });
  if (index < 0) return false;
  const TargetType type = m_engine.board.LC->targets[index].type;
  // A colour piece turns in flight only if itemRotateDuringCollect is set; for other goals it
  // turns by default. A powerup is marked to count without any flight.
  Collectable collectable{.go = itm.GetNode(),
                          .targetIndx = index,
                          .sprite = m_engine.board.GetTargetSprite(type),
                          .bRotate = !IsColorGoal(type) || itemRotateDuringCollect,
                          .bUseNoEffect = Item::IsTypePowerup(itm.currentType)};
  // A special piece replaces these defaults with its own node, turn, end scale and choice of
  // effect.
  if (itm.currentType == ItemsTypes::SPECIAL) {
    const Item::SpecialCollect special = itm.GetSpecialCollectedGO();
    collectable.go = special.go;
    collectable.bRotate = special.bRotate;
    collectable.endScale = special.endScale;
    collectable.bUseNoEffect = special.bUseNoEffect;
  }
  CollectCollectable(collectable);
  return true;
}

bool LevelTargets::CheckCollectedTarget(Square& sq, Node* go, int layerIndx) {
  const sqDestroyEffectData* effects = m_engine.board.GetSqDestroyEffectData(sq.type);
  // Cells are offered only to goals declared up to THRIVING, so moving a goal across that point in
  // the enum changes what cells can serve.
  const int index = FirstPending([&sq](TargetType type) { return type <= THRIVING && CellServes(sq.type, type); });
  // Only layer 0 is collected, so a cell with several layers counts once. Outer layers go on to
  // play their effect below, even while a goal is pending.
  if (index >= 0 && layerIndx == 0) {
    const auto picture = go ? go->GetInChildren<SpriteRenderer>() : nullptr;
    CollectCollectable({.go = go ? *go : sq.GetNode(),
                        .targetIndx = index,
                        .sprite = picture ? picture->sprite : Sprite(),
                        .bRotate = true,
                        .sded = effects});
    return true;
  }
  // A collected cell's effect comes from MakeCopy instead. Without effect data nothing is shown
  // here and the answer is false.
  if (effects) effects->GetEffectParams(layerIndx, 0).PlayAt(sq.GetNode());
  return effects != nullptr;
}

bool LevelTargets::CheckCollectedHiddenObjectTarget(Node& go, Sprite sprite) {
  const int index = FirstPending([](TargetType type) { return type == HIDDEN_OBJECT; });
  if (index >= 0) CollectCollectable({.go = go, .targetIndx = index, .sprite = std::move(sprite), .endScale = 0.25f});
  return index >= 0;
}

// Sets the goal by a fresh count of the cells and not by subtraction, so the number can rise as
// well as fall. A level without this goal is left alone.
void LevelTargets::UpdateThrivingTarget() {
  if (TargetData* goal = m_engine.board.GetTarget(THRIVING)) {
    goal->left = static_cast<int>(std::ranges::count_if(m_engine.board.LC->squaresArray, [](const Ref<Square>& square) {
      return square->type == SquareTypes::THRIVING;
    }));
  }
}

bool LevelTargets::AllTargetsAchieved() const {
  // The score goal compares the level's score with its count and ignores what is left. An empty
  // goal list counts as achieved.
  return std::ranges::all_of(m_engine.board.LC->targets, [this](const TargetData& goal) {
    return goal.type == SCORE ? m_engine.host.LevelScore() >= goal.count : goal.left <= 0;
  });
}

// A null piece is not wanted, and neither is a special piece that has no node ready to collect.
bool LevelTargets::IsItemPendingTarget(const Item* itm) const {
  return itm && FirstPending([itm](TargetType type) { return CanBeCollectedFor(*itm, type); }) >= 0;
}

bool LevelTargets::ItemGeneratorAtSqHasPendingTarget(const Square& sq) const {
  const ItemGeneratorManager& generators = m_engine.board.itemGeneratorManager;
  return FirstPending([&](TargetType type) { return generators.HasPendingTargetAt(sq.col, sq.row, type); }) >= 0;
}

bool LevelTargets::HasTarget(const Square& sq) const {
  if (sq.type == SquareTypes::EMPTY) return false;
  // Unlike IsItemPendingTarget, this asks PieceServes, so a special piece that is not ready yet
  // still marks its cell as useful.
  const auto served = [&](TargetType type) {
    return CellServes(sq.type, type) || (sq.item && PieceServes(*sq.item, type)) ||
           (type == HIDDEN_OBJECT && m_engine.board.hiddenObjectManager.HasHiddenObjectBelow(sq));
  };
  return ItemGeneratorAtSqHasPendingTarget(sq) || FirstPending(served) >= 0;
}

int LevelTargets::GetItemColorPendingCollection() const {
  const int index = FirstPending(IsColorGoal);
  return index < 0 ? -1 : Offset(m_engine.board.LC->targets[index].type, ITEM1);
}

bool LevelTargets::ItemTypeMatchesTargetType(const Item& itm, TargetType tT) {
  if (itm.currentType == ItemsTypes::SPECIAL) return itm.GetSpecialTargetType() == tT;
  return LevelView::IsTargetTypeIngredient(tT) && Item::TypeMatchesIngredientTargetType(itm, tT);
}

bool LevelTargets::SquareTypeMatchesTargetType(SquareTypes sT, TargetType tT) {
  // Large obstacles are matched by position, so both enums must list them in the same order from
  // LO_MULTILAYER: the cell type two places after it serves the goal two places after it. They
  // never reach the tests for simple blocks below.
  if (Square::IsLargeObstacle(sT)) {
    return static_cast<int>(sT) - static_cast<int>(SquareTypes::LO_MULTILAYER) == Offset(tT, LO_MULTILAYER);
  }
  return (tT == SOLID_BLOCK && sT == SquareTypes::SOLIDBLOCK) || (tT == WIRE_BLOCK && sT == SquareTypes::WIREBLOCK) ||
         (tT == DOUBLE_BLOCK && sT == SquareTypes::BLOCK);
}

}  // namespace Quindle
