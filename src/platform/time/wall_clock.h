// The device's clock and time zone. A launch begins on the machine's own; tests and the driver set theirs.
#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace Quindle::WallClock {

DateTime UtcNow();
// Local time.
DateTime Now();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

// Stops the clock at `utc`: from now on only `Advance` moves it.
void Set(DateTime utc);
// Moves the clock, whether it is stopped or running.
void Advance(TimeSpan span);
// "UTC", an offset such as "+05:30", or a name such as "Europe/Berlin". False, changing nothing, for anything else.
bool SetZone(const std::string& zone);

// The machine's clock, whatever the launch has set. Safe on every thread.
DateTime SystemUtcNow();

}  // namespace Quindle::WallClock
