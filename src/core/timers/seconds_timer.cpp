/*
 * Raises SecondUpdate from an endless coroutine begun in OnStart; as the wait comes first, so does
 * a second without a tick.
 */
#include "core/timers/seconds_timer.h"

namespace Quindle {

SecondsTimer& SecondsTimer::Init() { return EnsureInstance("SecondsTimer"); }

void SecondsTimer::OnCreate() {
  if (ClaimInstance()) GetNode().KeepAlive();
}

void SecondsTimer::OnStart() { StartRoutine(Tick()); }

Routine SecondsTimer::Tick() {
  for (;;) {
    co_await Seconds{1};
    SecondUpdate.Raise();
  }
}

}  // namespace Quindle
