/*
 * Parses lists of numbers and compares dotted versions part by part, as numbers and not as text.
 */
#include "core/util/lists.h"

#include <stdexcept>

#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle::Util {

std::vector<int> StringToIntArray(std::span<const std::string> strArr) {
  std::vector<int> numbers;
  for (const std::string& text : strArr) {
    const std::optional<int> number = ParseInt(text);
    // One bad text discards the whole list.
    if (!number) throw std::invalid_argument('"' + text + "\" is not a whole number");
    numbers.push_back(*number);
  }
  return numbers;
}

int IsVersionLater(std::string_view v1, std::string_view v2) {
  std::vector<std::string> left = Split(v1, '.');
  std::vector<std::string> right = Split(v2, '.');
  const std::size_t length = std::max(left.size(), right.size());
  // Pads the shorter one, so 1.2 equals 1.2.0.
  left.resize(length, "0");
  right.resize(length, "0");
  for (std::size_t index = 0; index < length; ++index) {
    const std::optional<int> a = ParseInt(left[index]);
    const std::optional<int> b = ParseInt(right[index]);
    // The first differing part decides: 1.10 is later than 1.9, since 10 exceeds 9.
    if (a && b && *a != *b) return *a < *b ? -1 : 1;
  }
  return 0;
}

}  // namespace Quindle::Util
