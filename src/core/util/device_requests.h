// Small requests to the device.
#pragma once

#include <string_view>

#include "platform/device/device.h"
#include "platform/device/display.h"

namespace Quindle::Util {

inline bool IsAndroidAppInstalled(std::string_view packageName) {
  return Device::Instance().IsAppInstalled(packageName);
}

// One flag and no count: a single stop ends the indicator, however many starts came before.
inline void StartActivityIndicator() { Display::Instance().busy = true; }
inline void StopActivityIndicator() { Display::Instance().busy = false; }

// Leaves no target at all, where the other two set a number; the last call wins.
inline void SetFullFPS() { Display::Instance().targetFrameRate.reset(); }
inline void SetMediumFPS() { Display::Instance().targetFrameRate = 30; }
inline void SetLowFPS() { Display::Instance().targetFrameRate = 10; }

}  // namespace Quindle::Util
