// The start-up's bounded waits.
#pragma once

#include <functional>

#include "platform/base/frame_time.h"
#include "platform/scene/routine.h"

namespace Quindle {

// Ends as soon as the condition holds, or when the frames have used up the limit.
inline Routine WaitAtMost(float seconds, std::function<bool()> condition) {
  while (!condition() && seconds > 0) {
    seconds -= Time::Delta();
    co_await EndOfFrame{};
  }
}

}  // namespace Quindle
