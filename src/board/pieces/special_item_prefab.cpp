/*
 * Finds, removes and shows the layers of a special piece, keeping nodes, colours and effects in
 * step so that one index means the same layer in each list.
 */
#include "board/pieces/special_item_prefab.h"

#include "platform/data/strings.h"

namespace Quindle {

int SpecialItemPrefab::GetLayerIndxWithColor(int clr) const {
  int index = static_cast<int>(layerMatchColors.size()) - 1;
  while (index >= 0 && layerMatchColors[index] != clr) --index;
  return index;
}

int SpecialItemPrefab::GetLayerColor(int iLayer) const {
  // Layers without a match colour, and indexes outside the list, give 0.
  return iLayer >= 0 && iLayer < std::ssize(layerMatchColors) ? layerMatchColors[iLayer] : 0;
}

bool SpecialItemPrefab::IsCollectable(const Node& bottomLayer) const {
  const bool hidden = type == SpecialItemType::MultiStageHidden || type == SpecialItemType::MultiStageHiddenPwup;
  return !hidden || Contains(bottomLayer.Name(), "collectable");
}

void SpecialItemPrefab::RemoveLayer(int index) {
  const auto erase = [index](auto& list) {
    // The colour and effect lists may be shorter than `layers`, and then have nothing to erase.
    if (index < std::ssize(list)) list.erase(list.begin() + index);
  };
  layers.at(index)->Destroy();
  erase(layers);
  erase(layerMatchColors);
  erase(layerEffect);
}

void SpecialItemPrefab::ShowLayer(int index) {
  currSpriteRenderer = layers.at(index)->SetActive(true).GetInChildren<SpriteRenderer>();
}

}  // namespace Quindle
