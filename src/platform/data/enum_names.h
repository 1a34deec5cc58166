// Names of enumerators. List them once, after the enumeration and in its namespace:
//
//   enum class Mood { Calm, Wild = 5 };
//   QUINDLE_ENUM_NAMES(Mood, Calm, Wild)
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/for_each_macro.h"

namespace Quindle {

struct EnumEntry {
  int value;
  std::string_view name;
};

template <class E>
concept NamedEnum = requires(E value) { EnumEntries(value); };

namespace Detail {
std::string NameOfEnumValue(std::span<const EnumEntry> entries, int value);
std::optional<int> ParseEnumValue(std::span<const EnumEntry> entries, std::string_view text, bool ignoreCase);
}  // namespace Detail

// The enumerator's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return Detail::NameOfEnumValue(EnumEntries(value), static_cast<int>(value));
}

// Accepts a name, or the number of a listed enumerator, with blanks around it.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
  if (const auto value = Detail::ParseEnumValue(EnumEntries(E{}), text, ignoreCase)) return static_cast<E>(*value);
  return std::nullopt;
}

// Every enumerator, in the order listed.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries(E{})) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace Quindle

#define QUINDLE_ENUM_ENTRY(name) {static_cast<int>(Listed::name), #name},
#define QUINDLE_ENUM_NAMES(Type, ...)                                                                      \
  [[maybe_unused]] inline std::span<const ::Quindle::EnumEntry> EnumEntries(Type) {                        \
    using Listed = Type;                                                                                   \
    static constexpr ::Quindle::EnumEntry ENTRIES[] = {QUINDLE_FOR_EACH(QUINDLE_ENUM_ENTRY, __VA_ARGS__)}; \
    return ENTRIES;                                                                                        \
  }
