/*
 * Plays one obstacle as a stack of layers, bottom at index 0, that hits wear down to nothing.
 * CreateInstance must run first, as it builds the stack and the node that the other steps use.
 * ProcessSquaresHit counts the covered cells whose hits are accepted, then hands the count to the
 * multi-layer or the multi-stage routine. Both pick a layer, send its picture to a goal or play
 * its effect, and remove it. When the stack is empty, Collect frees the cells and tells the
 * manager and the board.
 */
#include "board/obstacles/large_obstacle.h"

#include "board/board_roles.h"
#include "board/cells/square.h"
#include "board/effects/tween_sprite.h"
#include "board/layout/debris.h"
#include "board/layout/depths.h"
#include "board/level_view.h"
#include "board/model/level_text.h"
#include "platform/animation/clip_player.h"
#include "platform/base/launch.h"

namespace Quindle {
namespace {

using enum LargeObstacleType;

constexpr int COLORS = 6;

bool IsMultiStage(LargeObstacleType type) {
  return type == MultiStage || type == MultiStagePinata || type == MultiStageHidden || type == MultiStageColored;
}

// Only their own colours, and powerups, count as hits on these.
bool FiltersByColor(LargeObstacleType type) {
  return type == ColorChanging || type == MultiLayerColored || type == MultiLayerColored_v2;
}

// MultiStageColored is here but not in FiltersByColor: Accepts lets its hits through whatever
// their colour, and the colour matters only when ChooseLayer looks for a stage.
bool UsesColors(LargeObstacleType type) { return FiltersByColor(type) || type == MultiStageColored; }

Clip CollectMoveAnim() {
  return Clip("Hit")
      .ScaleX("", {{0, 1}, {0.07f, 1.1f}, {0.17f, 0.95f}, {0.3f, 1}})
      .ScaleY("", {{0, 1}, {0.07f, 0.88f}, {0.17f, 1.06f}, {0.3f, 1}});
}

}  // namespace

// The members are set in the order of their declaration, so prefab is ready when the footprint and
// the layer check read it, and kind is checked before targetType is derived from it. A kind of 2
// gives ColorChanging and the goal two after LO_MULTILAYER.
LargeObstacle::LargeObstacle(int c, int r, int prefabIndx, int kind, int startAtLayer, int startAtClr)
    : prefab(TemplateAt(LargeObstaclePrefabs(), prefabIndx)),
      type(static_cast<LargeObstacleType>(
          LevelText::RequireInRange(kind, 0, static_cast<int>(MultiStageColored), "obstacle kind"))),
      targetType(static_cast<TargetType>(static_cast<int>(TargetType::LO_MULTILAYER) + kind)),
      footprint(c, r, prefab.colSpan, prefab.rowSpan),
      startAtLayer(
          LevelText::RequireInRange(startAtLayer, 0, static_cast<int>(prefab.layers.size()) - 1, "start layer")),
      currColorChangerClr(LevelText::RequireInRange(startAtClr, 0, COLORS - 1, "start colour")) {}

// The cell kind follows the template's type, while targetType follows the kind number passed to
// the constructor.
SquareTypes LargeObstacle::SquareType() const {
  return static_cast<SquareTypes>(static_cast<int>(SquareTypes::LO_MULTILAYER) + static_cast<int>(prefab.type));
}

void LargeObstacle::CreateInstance() {
  UpdateSquaresList();
  loInst = footprint.Place(Node::Create("LargeObstacle_" + EnumName(prefab.type)), Depths::OBSTACLE);
  footprint.MakeTappable(*loInst);
  cAnim = loInst->Add<ClipPlayer>();
  if (!prefab.tray.empty()) loInst->AddChild("Tray").Add<SpriteRenderer>(prefab.tray);
  // Only the layers up to startAtLayer are built: 2 gives layers 0, 1 and 2, with 2 on top. Unless
  // the template shows all, the lower ones wait inactive until RemoveLayer uncovers them.
  for (int i = 0; i <= startAtLayer; ++i) {
    const LargeObstaclePrefab::Layer& design = prefab.layers[i];
    Node& layer =
        loInst->AddChild("Layer").SetLocalPosition(design.at).SetActive(prefab.bShowAllLayers || i == startAtLayer);
    layer.AddChild(i == 0 ? "collectable" : "Picture").Add<SpriteRenderer>(design.sprite);
    layers.push_back({layer, design.matchColor});
  }
  // This comes after the loop because it recolours the layers that the loop has made.
  if (type == ColorChanging) InitColorChanger();
}

void LargeObstacle::InitColorChanger() {
  UpdateColorChangerLayers(!LevelView::inst()->largeObstacleManager.IsLevelColor(currColorChangerClr));
}

void LargeObstacle::UpdateSquaresList() {
  footprint.UpdateSquaresList();
  footprint.SetType(SquareType());
}

// The layer itself stays in the stack and still counts as a stage. Without a picture, SendToGoal
// returns false for it.
void LargeObstacle::RemoveCollectable() { layers.front().node->DestroyChildren(); }

void LargeObstacle::UpdateColorChangerLayers(bool bUpdateClr) {
  const LevelView& board = *LevelView::inst();
  if (bUpdateClr) currColorChangerClr = board.largeObstacleManager.NextLevelColor(currColorChangerClr);
  for (Layer& layer : layers) {
    layer.color = currColorChangerClr;
    // A colour without a picture still becomes the layer's match colour; only the sprite stays as
    // it was.
    if (layer.color >= std::ssize(prefab.sprColorChanger)) continue;
    TweenSprite(*layer.node->GetInChildren<SpriteRenderer>(), Sprite::Named(prefab.sprColorChanger[layer.color]),
                prefab.clrChangePeriod);
  }
}

int LargeObstacle::GetLayerColor(int iLayer) const {
  return iLayer >= 0 && iLayer < LayersLeft() ? layers[iLayer].color : 0;
}

int LargeObstacle::GetLayerIndxWithColor(int clr) const {
  // Ordered collection narrows the search to the top: with 3 layers left, only index 2 is tried.
  // With none left, lowest is 0 and the loop starts at -1, so the result is -1.
  const int lowest = prefab.bOrderedCollection ? std::max(LayersLeft() - 1, 0) : 0;
  for (int index = LayersLeft() - 1; index >= lowest; --index) {
    if (layers[index].color == clr) return index;
  }
  return -1;
}

// A powerup hit passes for every kind, even under hitByPowerupOnly. A match must bring the colour
// of a reachable layer on the kinds that filter.
bool LargeObstacle::Accepts(const SquareHit& hit) const {
  if (hit.byPowerup) return true;
  return FiltersByColor(type) ? GetLayerIndxWithColor(hit.matchClr) >= 0 : !prefab.hitByPowerupOnly;
}

Routine LargeObstacle::ProcessSquaresHit(const SquaresHit& squaresHit) {
  const LevelView& board = *LevelView::inst();
  // The set holds the cells already counted in this move and combo, so that a later pass does not
  // count them again. OnBoosterUsed sets both stamps to -1 to force this clearing.
  if (lastProcessedMove != board.moveID || lastProcessedCombo != board.combo) squaresHitCurrFall.clear();
  if (IsFullyCollected()) co_return;
  int nHits = 0, nHitsPowerup = 0;
  std::vector<int> matchColors;
  for (const Square* square : footprint.Squares()) {
    // The limit covers the whole cascade step, as cells counted by earlier passes are still in the
    // set.
    if (prefab.maxHitsPerMove > 0 && std::ssize(squaresHitCurrFall) >= prefab.maxHitsPerMove) break;
    const std::optional<SquareHit> hit = squaresHit.Find(*square);
    if (!hit || squaresHitCurrFall.contains(square)) continue;
    if (Accepts(*hit)) {
      squaresHitCurrFall.insert(square);
      ++nHits;
      nHitsPowerup += hit->byPowerup;
    }
    if (hit->matchClr >= 0) matchColors.push_back(hit->matchClr);
  }
  if (nHits == 0) co_return;
  // A null list tells ChooseLayer that colour plays no part, whereas an empty list means that no
  // hit brought a colour.
  const std::vector<int>* colours = UsesColors(type) ? &matchColors : nullptr;
  if (!(IsMultiStage(type) ? ProcessHits_MultiStage(nHits, colours, nHitsPowerup)
                           : ProcessHits_MultiLayer(nHits, colours, nHitsPowerup)))
    co_return;
  lastProcessedMove = board.moveID;
  lastProcessedCombo = board.combo;
  cAnim->Play(CollectMoveAnim());
  if (layers.empty()) co_await Collect();
}

// Colours are tried in the order of the cells, each for its topmost layer. If none fits, a powerup
// among the hits still takes the top layer. The callers make sure that a layer is left, or the
// index would be -1.
std::optional<LargeObstacle::Pick> LargeObstacle::ChooseLayer(const std::vector<int>* matchColors,
                                                              int nHitsPowerup) const {
  if (matchColors) {
    for (const int color : *matchColors) {
      if (const int index = color >= 0 ? GetLayerIndxWithColor(color) : -1; index >= 0) return Pick{index, color};
    }
    if (nHitsPowerup == 0) return std::nullopt;
  }
  return Pick{LayersLeft() - 1, IsMultiStage(type) ? GetLayerColor(LayersLeft() - 1) : 0};
}

bool LargeObstacle::ProcessHits_MultiLayer(int nHits, const std::vector<int>* matchColors, int nHitsPowerup) {
  for (; nHits > 0 && !layers.empty(); --nHits) {
    // Chosen anew for each hit, since removing a layer shifts the indices of those above it.
    const std::optional<Pick> pick = ChooseLayer(matchColors, nHitsPowerup);
    if (!pick) return false;
    // Both the goal and the effect need the layer's node, so they come before its removal.
    if (!SendToGoal(*pick)) EffectOf(*pick).PlayAt(*layers[pick->index].node);
    RemoveLayer(pick->index);
  }
  return true;
}

bool LargeObstacle::ProcessHits_MultiStage(int nHits, const std::vector<int>* matchColors, int nHitsPowerup) {
  for (; nHits > 0 && !layers.empty(); --nHits) {
    std::optional<Pick> pick = ChooseLayer(matchColors, nHitsPowerup);
    if (!pick) return false;
    // With two stages left, one hit takes both: the picked one goes, and the one that remains, now
    // at index 0, is sent as the prize. Three stages therefore need two hits, not three.
    if (layers.size() == 2) {
      RemoveLayer(pick->index);
      pick->index = 0;
      SendToGoal(*pick);
    }
    EffectOf(*pick).PlayAt(*layers[pick->index].node);
    RemoveLayer(pick->index);
  }
  return true;
}

bool LargeObstacle::SendToGoal(Pick pick) {
  const LevelView& board = *LevelView::inst();
  const int goal = board.GetTargetIndx(targetType);
  const SpriteRenderer* picture = layers[pick.index].node->GetInChildren<SpriteRenderer>();
  // Nothing is sent when the level has no such goal, the goal is already met, or the layer has
  // lost its picture.
  if (goal < 0 || board.LC->targets[goal].left <= 0 || !picture) return false;
  Role<ILevelTargets>::Get()->CollectCollectable(
      {.go = picture->GetNode(),
       .targetIndx = goal,
       .sprite = picture->sprite,
       .sded = EffectOf(pick).effPrefab ? board.GetSqDestroyEffectData(SquareType()) : nullptr,
       .layerIndx = pick.index,
       .iClr = pick.color,
       .endScale = prefab.collectEndScale,
       .bUseNoEffect = prefab.bUseNoEffect});
  return true;
}

// Without a record for this cell kind the parameters are the default ones.
EffectParams LargeObstacle::EffectOf(Pick pick) const {
  const sqDestroyEffectData* record = LevelView::inst()->GetSqDestroyEffectData(SquareType());
  return record ? record->GetEffectParams(pick.index, pick.color) : EffectParams();
}

void LargeObstacle::RemoveLayer(int index) {
  state = eState::PartiallyCollected;
  layers[index].node->Destroy();
  layers.erase(layers.begin() + index);
  // The new top may have been inactive since CreateInstance.
  if (!layers.empty()) layers.back().node->SetActive(true);
}

void LargeObstacle::GetSqHit(Vec2 mousePos, Ref<Square>& sq) const {
  if (prefab.colSpan > 1 || prefab.rowSpan > 1) footprint.GetSqHit(mousePos, sq);
}

Routine LargeObstacle::Collect() {
  LevelView& board = *LevelView::inst();
  // Set before the first wait, so that SpansSquare and the manager's passes skip this obstacle
  // while its cells are still being freed.
  state = eState::FullyCollected;
  // The manager reads this count at the end of its pass to decide whether to look for new matches.
  board.largeObstacleManager.OnLOCollected();
  // Only hidden for now: the node is destroyed after the delay.
  loInst->SetActive(false);
  const EffectParams trayVFX = DebrisEffect(Debris::Splinters, {prefab.debris}, "break_solid");
  for (const Square* square : footprint.Squares()) trayVFX.PlayAt(square->GetNode());
  board.SetSquaresType(footprint.Squares(), SquareTypes::EMPTY, prefab.refillDelay);
  co_await Seconds{prefab.refillDelay};
  loInst->Destroy();
  board.OnObstacleDestroyed(SquareType());
}

}  // namespace Quindle
