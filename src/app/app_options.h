// How one launch of the game is set up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/geometry.h"

namespace Quindle {

struct AppOptions {
  std::string dataFolder;
  bool offline = false;
  // The address of a quindle-server; empty for the embedded backend.
  std::string backendUrl;
  // Frames do not follow real time: the embedded backend answers on the very next one.
  bool stepped = false;
  // None draws one from the machine.
  std::optional<std::uint64_t> seed;
};

// From "540x960". Throws std::runtime_error for anything else, and for an absurd size.
Vec2 ParseScreenSize(const std::string& text);

}  // namespace Quindle
