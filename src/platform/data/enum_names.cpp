/*
 * Converts between enum values and names through a table, where the first matching entry wins.
 */
#include "platform/data/enum_names.h"

#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle::Detail {

std::string NameOfEnumValue(std::span<const EnumEntry> entries, int value) {
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return std::string(entry.name);
  }
  // An unlisted value is written as digits, which ParseEnumValue then refuses.
  return std::to_string(value);
}

std::optional<int> ParseEnumValue(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase) {
  const std::string name = Trim(text);
  if (name.empty()) return std::nullopt;
  const std::optional<int> number = ParseInt(name);
  for (const EnumEntry& entry : entries) {
    if (entry.name == name || entry.value == number) return entry.value;
  }
  // A separate pass, so an exact match later in the table beats an earlier one that differs in
  // case.
  for (const EnumEntry& entry : entries) {
    if (ignoreCase && EqualsIgnoreCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace Quindle::Detail
