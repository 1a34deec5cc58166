// The on-screen keyboard, as the window reports it. A desktop window has none.
#pragma once

#include "platform/base/launch.h"

namespace Quindle {

struct SoftKeyboard {
  static SoftKeyboard& Instance() { return PerLaunch<SoftKeyboard>(); }

  bool IsVisible() const { return height > 0; }

  // The pixels that it covers at the bottom of the screen.
  float height = 0;
};

}  // namespace Quindle
