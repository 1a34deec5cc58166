/*
 * Ranks a kind by its place in itemTypesRanked and turns text into a kind, with an exception when
 * no name fits.
 */
#include "board/pieces/item_kinds.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/model/level_text.h"
#include "core/util/name_aliases.h"

namespace Quindle {

// NONE gives 0 and RAINBOW 6; DIRECT_COLLECT isn't in the list and gives -1.
int ItemKinds::GetItemTypeRank(ItemsTypes type) {
  const auto found = std::ranges::find(itemTypesRanked, type);
  return found == itemTypesRanked.end() ? -1 : static_cast<int>(found - itemTypesRanked.begin());
}

ItemsTypes ItemKinds::GetTypeFromStr(std::string_view str) {
  const std::string_view name = LevelText::Trim(str);
  if (const auto type = Util::FindItemType(name)) return *type;
  throw LevelFormatError(fmt::format("\"{}\" is no kind of piece", name));
}

}  // namespace Quindle
