/*
 * Turns text into numbers or booleans, giving none unless the whole trimmed text fits, and writes
 * reals as the shortest text that reads back as the same value.
 */
#include "platform/data/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/data/strings.h"

namespace Quindle {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // from_chars refuses a leading plus, so it is skipped here. "+-5" keeps its plus and fails,
  // where skipping would have let it through as -5.
  if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
  T value{};
  const auto [end, error] = std::from_chars(first, last, value);
  // Rejects empty text, overflow, leftovers as in "12px", and the words "inf" and "nan", which
  // from_chars accepts for reals.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<std::uint32_t> ParseUInt32(std::string_view text) { return ParseNumber<std::uint32_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string NumberText(float value) { return fmt::format("{}", value); }
std::string NumberText(double value) { return fmt::format("{}", value); }

}  // namespace Quindle
