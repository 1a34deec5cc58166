// The name and picture of each piece colour, powerup kind and booster, for quests and reward screens. The catalogue is
// constant, so a row stays valid for good.
#pragma once

#include <span>
#include <string_view>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/items_types.h"

namespace Quindle {

class Node;

// StringID is a text id and Sprite a sprite's name.
struct ColorsPicNameData {
  int ColorId;
  std::string_view StringID;
  std::string_view Sprite;
};

struct ItemsTypePicNameData {
  ItemsTypes Item;
  std::string_view StringID;
  std::string_view Sprite;
};

struct BoostTypePicNameData {
  BoostType Booster;
  std::string_view StringID;
  std::string_view Sprite;
};

struct ItemsNamePicData {
  // A layout for Node::Build or Instantiate: a picture of the whole group that fills its parent.
  using Template = void (*)(Node& root);

  std::span<const ColorsPicNameData> ColorItems;
  Template AnyColor;
  // Also decides which kinds count for a quest of any powerup.
  std::span<const ItemsTypePicNameData> PowerupTypeItems;
  Template AnyPowerup;
  std::span<const BoostTypePicNameData> BoostTypeItems;
  Template AnyBooster;

  // Null for a target without a row.
  const ColorsPicNameData* Find(int colorId) const;
  const ItemsTypePicNameData* Find(ItemsTypes item) const;
  const BoostTypePicNameData* Find(BoostType booster) const;
};

namespace GameItemsNamePics {

const ItemsNamePicData& ItemsPicAndName();

}  // namespace GameItemsNamePics
}  // namespace Quindle
