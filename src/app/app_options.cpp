/*
 * Parses a window size and refuses it unless both sides lie between 100 and 4096.
 */
#include "app/app_options.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/data/numbers.h"

namespace Quindle {

Vec2 ParseScreenSize(const std::string& text) {
  constexpr int SMALLEST = 100, LARGEST = 4096;
  const auto cross = text.find('x');
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  // A missing or unreadable side becomes 0, which the minimum below rejects: "540" gives 540 by 0
  // and throws.
  const int height = cross == text.npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < SMALLEST || std::max(width, height) > LARGEST) {
    throw std::runtime_error(
        fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, SMALLEST, LARGEST));
  }
  return Vec2(width, height);
}

}  // namespace Quindle
