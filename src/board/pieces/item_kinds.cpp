#include "board/pieces/item_kinds.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/model/level_text.h"

namespace Quindle {

int ItemKinds::GetItemTypeRank(ItemsTypes type) {
  const auto found = std::ranges::find(itemTypesRanked, type);
  return found == itemTypesRanked.end() ? -1 : static_cast<int>(found - itemTypesRanked.begin());
}

ItemsTypes ItemKinds::GetTypeFromStr(std::string_view str) {
  const std::string_view name = LevelText::Trim(str);
  if (name == "PACKAGE") return ItemsTypes::EXPLOSIVE;
  if (name == "BOMB") return ItemsTypes::RAINBOW;
  if (const auto type = ParseEnum<ItemsTypes>(name)) return *type;
  throw LevelFormatError(fmt::format("\"{}\" is no kind of piece", name));
}

}  // namespace Quindle
