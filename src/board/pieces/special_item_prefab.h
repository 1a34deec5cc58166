// The stack of layers that a special piece carries in place of a picture. Its node is a child of the piece's sprite.
#pragma once

#include <vector>

#include "board/cells/hit_mark.h"
#include "board/effects/destroy_effects.h"
#include "board/model/level_records.h"
#include "platform/render/sprite_renderer.h"

namespace Quindle {

class SpecialItemPrefab : public Component, public HitMark {
 public:
  // The highest such layer, or -1.
  int GetLayerIndxWithColor(int clr) const;
  int GetLayerColor(int iLayer) const;
  // Whether its bottom layer counts for a goal: a hidden kind may be empty.
  bool IsCollectable(const Node& bottomLayer) const;
  // Destroys the layer's node at the end of the frame.
  void RemoveLayer(int index);
  void ShowLayer(int index);

  SpecialItemType type = SpecialItemType::SingleStage;
  // These three run from the bottom layer to the top.
  std::vector<Ref<Node>> layers;
  std::vector<sqDestroyEffectLayerData> layerEffect;
  std::vector<int> layerMatchColors;
  bool bUseNoEffect = false;
  bool collectOnReveal = false;  // one hit takes the last two layers
  float collectEndScale = 0.5f;
  bool collectRotate = false;
  std::vector<Sprite> sprColorChanger;  // by colour
  float clrChangePeriod = 1;

  Ref<SpriteRenderer> currSpriteRenderer;
  int prefabIndx = 0;
};

}  // namespace Quindle
