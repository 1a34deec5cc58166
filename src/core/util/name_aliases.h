// The names by which level texts, quests and news speak of boosters, pieces and goals: an enumerator's name, its
// number, or one of a few older aliases. Letter case matters; blanks around a name do not.
#pragma once

#include <optional>
#include <string_view>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/items_types.h"
#include "core/vocabulary/target_type.h"

namespace Quindle::Util {

std::optional<BoostType> FindBoostType(std::string_view name);
std::optional<ItemsTypes> FindItemType(std::string_view name);
std::optional<TargetType> FindTargetType(std::string_view name);

// These throw std::invalid_argument for a text that names nothing.
BoostType GetBoostTypeFromStr(std::string_view str);
TargetType GetTargetTypeFromStr(std::string_view str);

}  // namespace Quindle::Util
