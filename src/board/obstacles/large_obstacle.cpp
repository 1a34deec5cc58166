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

bool UsesColors(LargeObstacleType type) { return FiltersByColor(type) || type == MultiStageColored; }

Clip CollectMoveAnim() {
  return Clip("Hit")
      .ScaleX("", {{0, 1}, {0.07f, 1.1f}, {0.17f, 0.95f}, {0.3f, 1}})
      .ScaleY("", {{0, 1}, {0.07f, 0.88f}, {0.17f, 1.06f}, {0.3f, 1}});
}

}  // namespace

LargeObstacle::LargeObstacle(int c, int r, int prefabIndx, int kind, int startAtLayer, int startAtClr)
    : prefab(TemplateAt(LargeObstaclePrefabs(), prefabIndx)),
      type(static_cast<LargeObstacleType>(
          LevelText::RequireInRange(kind, 0, static_cast<int>(MultiStageColored), "obstacle kind"))),
      targetType(static_cast<TargetType>(static_cast<int>(TargetType::LO_MULTILAYER) + kind)),
      footprint(c, r, prefab.colSpan, prefab.rowSpan),
      startAtLayer(
          LevelText::RequireInRange(startAtLayer, 0, static_cast<int>(prefab.layers.size()) - 1, "start layer")),
      currColorChangerClr(LevelText::RequireInRange(startAtClr, 0, COLORS - 1, "start colour")) {}

SquareTypes LargeObstacle::SquareType() const {
  return static_cast<SquareTypes>(static_cast<int>(SquareTypes::LO_MULTILAYER) + static_cast<int>(prefab.type));
}

void LargeObstacle::CreateInstance() {
  loInst = footprint.Place("LargeObstacle_" + EnumName(prefab.type), Depths::OBSTACLE);
  footprint.SetType(SquareType());
  loInst->Add<ClipPlayer>();
  if (!prefab.tray.empty()) loInst->AddChild("Tray").Add<SpriteRenderer>(prefab.tray);
  for (int i = 0; i <= startAtLayer; ++i) {
    const LargeObstaclePrefab::Layer& design = prefab.layers[i];
    Node& layer =
        loInst->AddChild("Layer").SetLocalPosition(design.at).SetActive(prefab.bShowAllLayers || i == startAtLayer);
    layer.AddChild(i == 0 ? "collectable" : "Picture").Add<SpriteRenderer>(design.sprite);
    layers.push_back({layer, design.matchColor});
  }
  if (type == ColorChanging)
    UpdateColorChangerLayers(!LevelView::THIS()->largeObstacleManager.IsLevelColor(currColorChangerClr));
}

void LargeObstacle::RemoveCollectable() { layers.front().node->DestroyChildren(); }

void LargeObstacle::UpdateColorChangerLayers(bool bUpdateClr) {
  const LevelView& board = *LevelView::THIS();
  if (bUpdateClr) currColorChangerClr = board.largeObstacleManager.NextLevelColor(currColorChangerClr);
  for (Layer& layer : layers) {
    layer.color = currColorChangerClr;
    if (layer.color >= std::ssize(prefab.sprColorChanger)) continue;
    TweenSprite(*layer.node->GetInChildren<SpriteRenderer>(), Sprite::Named(prefab.sprColorChanger[layer.color]),
                prefab.clrChangePeriod);
  }
}

int LargeObstacle::GetLayerIndxWithColor(int clr) const {
  const int lowest = prefab.bOrderedCollection ? std::max(LayersLeft() - 1, 0) : 0;
  for (int index = LayersLeft() - 1; index >= lowest; --index) {
    if (layers[index].color == clr) return index;
  }
  return -1;
}

bool LargeObstacle::Accepts(const SquareHit& hit) const {
  if (hit.byPowerup) return true;
  return FiltersByColor(type) ? GetLayerIndxWithColor(hit.matchClr) >= 0 : !prefab.hitByPowerupOnly;
}

bool LargeObstacle::ProcessSquaresHit(const SquaresHit& squaresHit) {
  if (!m_mark.HadAHitInCurrentFall()) squaresHitCurrFall.clear();
  int nHits = 0;
  bool byPowerup = false;
  std::vector<int> matchColors;
  for (const Square* square : footprint.Squares()) {
    if (prefab.maxHitsPerMove > 0 && std::ssize(squaresHitCurrFall) >= prefab.maxHitsPerMove) break;
    const SquareHit* hit = squaresHit.Find(*square);
    if (!hit || squaresHitCurrFall.contains(square)) continue;
    if (hit->matchClr >= 0) matchColors.push_back(hit->matchClr);
    if (!Accepts(*hit)) continue;
    squaresHitCurrFall.insert(square);
    ++nHits;
    byPowerup |= hit->byPowerup;
  }
  if (nHits == 0) return false;

  for (; nHits > 0 && !layers.empty(); --nHits) {
    const std::optional<Pick> pick = ChooseLayer(matchColors, byPowerup);
    if (!pick) return false;
    IsMultiStage(type) ? TakeStage(*pick) : TakeLayer(*pick);
    loInst->Get<ClipPlayer>()->Play(CollectMoveAnim());
  }
  m_mark.OnHit();
  return m_fullyCollected = layers.empty();
}

std::optional<LargeObstacle::Pick> LargeObstacle::ChooseLayer(const std::vector<int>& matchColors,
                                                              bool byPowerup) const {
  if (UsesColors(type)) {
    for (const int color : matchColors) {
      if (const int index = GetLayerIndxWithColor(color); index >= 0) return Pick{index, color};
    }
    if (!byPowerup) return std::nullopt;
  }
  return Pick{LayersLeft() - 1, IsMultiStage(type) ? layers.back().color : 0};
}

void LargeObstacle::TakeLayer(Pick pick) {
  if (!SendToGoal(pick)) EffectOf(pick).PlayAt(*layers[pick.index].node);
  RemoveLayer(pick.index);
}

void LargeObstacle::TakeStage(Pick pick) {
  if (layers.size() == 2) {
    RemoveLayer(pick.index);
    pick.index = 0;
    SendToGoal(pick);
  }
  EffectOf(pick).PlayAt(*layers[pick.index].node);
  RemoveLayer(pick.index);
}

bool LargeObstacle::SendToGoal(Pick pick) {
  const LevelView& board = *LevelView::THIS();
  const int goal = board.GetTargetIndx(targetType);
  const SpriteRenderer* picture = layers[pick.index].node->GetInChildren<SpriteRenderer>();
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

EffectParams LargeObstacle::EffectOf(Pick pick) const {
  const sqDestroyEffectData* record = LevelView::THIS()->GetSqDestroyEffectData(SquareType());
  return record ? record->GetEffectParams(pick.index, pick.color) : EffectParams();
}

void LargeObstacle::RemoveLayer(int index) {
  layers[index].node->Destroy();
  layers.erase(layers.begin() + index);
  if (!layers.empty()) layers.back().node->SetActive(true);
}

Routine LargeObstacle::FreeCells() {
  LevelView& board = *LevelView::THIS();
  loInst->SetActive(false);
  const EffectParams trayVFX = DebrisEffect(Debris::Splinters, {prefab.debris}, "break_solid");
  for (const Square* square : footprint.Squares()) trayVFX.PlayAt(square->GetNode());
  board.SetSquaresType(footprint.Squares(), SquareTypes::EMPTY, prefab.refillDelay);
  co_await Seconds{prefab.refillDelay};
  loInst->Destroy();
  board.OnObstacleDestroyed(SquareType());
}

}  // namespace Quindle
