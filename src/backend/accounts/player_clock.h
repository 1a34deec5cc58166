// The server's time, and the offset by which a tester may shift it for their own account on a development server.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddPlayerClock(Catalogue& catalogue);

TimeSpan PlayerClockOffset(Database& db, const std::string& userId);

}  // namespace Quindle::Backend
