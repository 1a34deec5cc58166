// Questions about a kind of piece. Item inherits them, so `Item::IsTypePowerup(kind)` works too.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/vocabulary/items_types.h"

namespace Quindle {

struct ItemKinds {
  // An ingredient's colour code is this plus its number, which is also its goal type plus 993.
  static constexpr int FIRST_INGREDIENT_COLOR = 1001;
  static constexpr std::array itemTypesRanked{ItemsTypes::NONE,
                                              ItemsTypes::FIRECRACKER,
                                              ItemsTypes::EXPLOSIVE,
                                              ItemsTypes::VERTICAL_STRIPPED,
                                              ItemsTypes::HORIZONTAL_STRIPPED,
                                              ItemsTypes::TNT,
                                              ItemsTypes::RAINBOW,
                                              ItemsTypes::INGREDIENT,
                                              ItemsTypes::SPECIAL};

  static constexpr bool IsTypeStrippedPowerup(ItemsTypes type) {
    return type == ItemsTypes::VERTICAL_STRIPPED || type == ItemsTypes::HORIZONTAL_STRIPPED;
  }
  static constexpr bool IsTypePowerup(ItemsTypes type) {
    return IsTypeStrippedPowerup(type) || type == ItemsTypes::EXPLOSIVE || type == ItemsTypes::RAINBOW ||
           type == ItemsTypes::FIRECRACKER || type == ItemsTypes::TNT || type == ItemsTypes::DIRECT_COLLECT;
  }
  static constexpr bool IsSpecial(ItemsTypes type) { return type == ItemsTypes::SPECIAL; }
  static constexpr bool IsIngredientOrSpecial(ItemsTypes type) {
    return type == ItemsTypes::INGREDIENT || IsSpecial(type);
  }
  // -1 for a kind that has no rank.
  static int GetItemTypeRank(ItemsTypes type);
  // Also takes "PACKAGE" and "BOMB". Throws LevelFormatError for a text that names no kind.
  static ItemsTypes GetTypeFromStr(std::string_view str);

  static constexpr int GetSaveCode(ItemsTypes type, int color) { return static_cast<int>(type) * 8 + color; }
  static constexpr std::pair<ItemsTypes, int> GetTypeAndColorFromSaveCode(int code) {
    return {static_cast<ItemsTypes>(code >> 3), code & 7};
  }
};

}  // namespace Quindle
