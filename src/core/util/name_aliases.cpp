/*
 * Turns names from data into enumerators. Each lookup trims the text, tries the alias table of its
 * kind and only then the enumerators themselves. The Find functions give nothing for an unknown
 * name, and the Get functions build on them and throw.
 */
#include "core/util/name_aliases.h"

#include <stdexcept>
#include <utility>

#include "platform/data/strings.h"

namespace Quindle::Util {
namespace {

// Names are compared whole, so a combination needs its own row: Package alone would not resolve
// Stripes_Package.
constexpr std::pair<std::string_view, BoostType> BOOST_ALIASES[] = {
    {"Package", BoostType::Explosive},
    {"Firecracker_Package", BoostType::Firecracker_Explosive},
    {"Stripes_Package", BoostType::Stripes_Explosive},
    {"Bomb", BoostType::Rainbow},
    {"Firecracker_Bomb", BoostType::Firecracker_Rainbow},
    {"Stripes_Bomb", BoostType::Stripes_Rainbow},
    {"Package_Bomb", BoostType::Explosive_Rainbow},
    {"Package_TNT", BoostType::Explosive_TNT},
};

constexpr std::pair<std::string_view, TargetType> TARGET_ALIASES[] = {
    {"PWR_PACKAGE", TargetType::PWR_EXPLOSIVE},
    {"PWR_BOMB", TargetType::PWR_RAINBOW},
};

constexpr std::pair<std::string_view, ItemsTypes> ITEM_ALIASES[] = {
    {"PACKAGE", ItemsTypes::EXPLOSIVE},
    {"BOMB", ItemsTypes::RAINBOW},
};

// Taking the table by reference lets the compiler deduce both the enum and the row count, so a new
// row needs no other change.
template <class Kind, std::size_t N>
std::optional<Kind> FindKind(std::string_view text, const std::pair<std::string_view, Kind> (&aliases)[N]) {
  const std::string name = Trim(text);
  for (const auto& [alias, kind] : aliases) {
    if (alias == name) return kind;
  }
  // Reached only when no alias fits, so an alias wins over an enumerator of the same name.
  return ParseEnum<Kind>(name);
}

}  // namespace

std::optional<BoostType> FindBoostType(std::string_view name) { return FindKind(name, BOOST_ALIASES); }

std::optional<ItemsTypes> FindItemType(std::string_view name) { return FindKind(name, ITEM_ALIASES); }

std::optional<TargetType> FindTargetType(std::string_view name) { return FindKind(name, TARGET_ALIASES); }

BoostType GetBoostTypeFromStr(std::string_view str) {
  if (const auto type = FindBoostType(str)) return *type;
  throw std::invalid_argument("no booster is named \"" + std::string(str) + '"');
}

TargetType GetTargetTypeFromStr(std::string_view str) {
  if (const auto type = FindTargetType(str)) return *type;
  throw std::invalid_argument("no goal is named \"" + std::string(str) + '"');
}

}  // namespace Quindle::Util
