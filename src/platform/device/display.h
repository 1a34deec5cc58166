// What the game asks of whatever shows it. The window reads this every frame; without a window it changes nothing.
#pragma once

#include <optional>

#include "platform/base/launch.h"

namespace Quindle {

struct Display {
  static Display& Instance() { return PerLaunch<Display>(); }

  // Frames a second; none is the platform's own rate.
  std::optional<int> targetFrameRate;
  // Shows the system's activity indicator, which on a desktop is the busy cursor.
  bool busy = false;
};

}  // namespace Quindle
