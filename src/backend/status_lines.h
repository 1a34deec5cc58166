// What quindle-server says of itself as it runs: its address and limits when it starts, then a line a minute with what
// it has served. Counts only: nothing of a request, a player or a token.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "backend/http/http_front.h"

namespace Quindle::Backend {

std::string StartLine(const std::string& url, const FrontLimits& limits);

// What happened between two counts of the front, a minute apart, and what holds now.
std::string MinuteLine(const FrontCounts& before, const FrontCounts& now, std::size_t playersOnline);

}  // namespace Quindle::Backend
