// The part of Item that builds, hits and recolours a special piece.
#include <algorithm>

#include "board/effects/tween_sprite.h"
#include "board/level_view.h"
#include "board/pieces/item.h"
#include "board/pieces/special_item_prefab.h"
#include "platform/animation/animator.h"

namespace Quindle {
namespace {

// The layer that a hit removes, or -1 when the kind does not accept it.
int LayerHitBy(const SpecialItemPrefab& special, bool byPowerup, int matchClr) {
  // An empty stack gives -1, which the caller reads as no hit, even for a powerup.
  const int top = static_cast<int>(special.layers.size()) - 1;
  if (byPowerup) return top;
  switch (special.type) {
    case SpecialItemType::SingleStage:
    case SpecialItemType::MultiStage:
    case SpecialItemType::MultiStageHidden: return top;
    case SpecialItemType::SingleStageColored:
    case SpecialItemType::SingleStageColorChanging:
    // The match may lie under the top: colours {2, 5} hit by 2 give layer 0, and a colour that no
    // layer has gives -1.
    case SpecialItemType::MultiStageColored: return special.GetLayerIndxWithColor(matchClr);
    default: return -1;
  }
}

void ShowChangerColor(Item& item, bool advance, float period) {
  const LevelView& board = *LevelView::inst();
  int& color = item.currColorChangerClr;
  if (advance) color = board.largeObstacleManager.NextLevelColor(color);
  SpecialItemPrefab& special = *item.siInst;
  // With one colour on every layer, `LayerHitBy` gives the top layer for a match of that colour
  // and -1 for any other.
  special.layerMatchColors.assign(special.layers.size(), color);
  for (const Ref<Node>& layer : special.layers) {
    TweenSprite(*layer->GetInChildren<SpriteRenderer>(), special.sprColorChanger.at(color), period);
  }
}

}  // namespace

// `startAtLayer` counts from 0 at the bottom. With four layers and a start of 1, layers 3 and 2 go
// and layer 1 is shown; a negative start leaves the bottom layer alone, and one past the top
// removes nothing. The prefab needs at least one layer, or `ShowLayer` throws on index -1.
void Item::CreateSpecialItem(int prefabIndx, int startAtLayer) {
  sprRenderer->sprite = {};
  Node& node = LevelView::inst()->specialItemPrefabs.at(prefabIndx).Instantiate(&sprRenderer->GetNode());
  siInst = node.Get<SpecialItemPrefab>();
  node.SetName("SpecialItem_" + EnumName(siInst->type));
  siInst->prefabIndx = prefabIndx;

  for (const Ref<Node>& layer : siInst->layers) layer->SetActive(false);
  int top = static_cast<int>(siInst->layers.size()) - 1;
  while (top > std::max(startAtLayer, 0)) siInst->RemoveLayer(top--);
  siInst->ShowLayer(top);
  // Comes after the trimming, so that the match colours are sized to the layers that remain.
  if (siInst->type == SpecialItemType::SingleStageColorChanging) InitColorChanger();
}

Item::SpecialHit Item::ProcessSpecialItemHit(bool byPowerup, int matchClr) {
  LevelView& board = *LevelView::inst();
  SpecialItemPrefab& special = *siInst;
  int index = LayerHitBy(special, byPowerup, matchClr);
  if (index < 0 || special.HadAHitInCurrentFall()) return {};
  // Read before any removal, since `RemoveLayer` shortens the colour list as well.
  const int color = special.GetLayerColor(static_cast<int>(special.layers.size()) - 1);
  special.OnHit();

  // Revealing collects the bottom layer at once: the cover on top goes without effect or sound, and the hit carries
  // on with the bottom layer. A colour hit that matched the bottom layer takes the cover the same way, as there is
  // no layer beneath the bottom one to go on with.
  if (special.collectOnReveal && special.layers.size() == 2) {
    special.RemoveLayer(1);
    special.ShowLayer(index = 0);
  }
  const Node& layer = *special.layers[index];
  bool fliesToGoal = false;
  if (special.layers.size() == 1) {
    if (SpecialItemConfig* config = board.LC->FindSpecialItemConfig(special.type, special.prefabIndx)) {
      --config->totalOnGrid;
    }
    // Kept for `GetSpecialCollectedGO`, since the list is empty once this layer is removed below.
    goSpecialCollect = special.layers[0];
    const int goal = GetTargetIndx(GetSpecialTargetType());
    fliesToGoal =
        goal >= 0 && board.LC->targets[goal].left > 0 && !special.bUseNoEffect && special.IsCollectable(layer);
  }
  if (!fliesToGoal && index < std::ssize(special.layerEffect)) {
    special.layerEffect[index].GetEffectParams(color).PlayAt(layer);
  }

  special.RemoveLayer(index);
  if (special.layers.empty()) return {.bTookHit = true, .usedUp = true};
  // Of three layers, a hit on 2 shows 1. A colour hit can also take layer 0 from under the others:
  // two remain, and index 1, the new top, is shown.
  special.ShowLayer(index > 0 ? index - 1 : static_cast<int>(special.layers.size()) - 1);
  anim->SetTrigger("stop");
  return {.bTookHit = true};
}

void Item::InitColorChanger() {
  currColorChangerClr = startAtClr;
  // A start colour that the level does not use is stepped on to the next level colour before
  // anything is shown.
  ShowChangerColor(*this, !LevelView::inst()->largeObstacleManager.IsLevelColor(startAtClr), 0);
}

void Item::UpdateColorChangerLayers(bool bChangeClr, bool bInstant) {
  if (!IsSpecial(currentType) || !siInst || siInst->type != SpecialItemType::SingleStageColorChanging) return;
  ShowChangerColor(*this, bChangeClr, bInstant ? 0 : siInst->clrChangePeriod);
}

TargetType Item::GetSpecialTargetType() const {
  // Relies on the goals for special kinds following `SI_SINGLESTAGE` in the order of
  // `SpecialItemType`: a kind of value 2 maps to `SI_SINGLESTAGE` + 2.
  return static_cast<TargetType>(static_cast<int>(TargetType::SI_SINGLESTAGE) +
                                 (siInst ? static_cast<int>(siInst->type) : 0));
}

int Item::GetTargetIndx(TargetType type) {
  // Looked up once; later calls return the kept index whatever type they pass.
  if (!targetIndx) targetIndx = LevelView::inst()->GetTargetIndx(type);
  return *targetIndx;
}

Item::SpecialCollect Item::GetSpecialCollectedGO() const {
  // Gives a node only after the last layer has gone. That node is destroyed at the end of the same
  // frame, so it must be used before then.
  const bool collected = siInst->layers.empty() && goSpecialCollect && siInst->IsCollectable(*goSpecialCollect);
  return {collected ? goSpecialCollect : nullptr, siInst->collectRotate, siInst->collectEndScale, siInst->bUseNoEffect};
}

}  // namespace Quindle
