// The picture that stands in for a video ad: a short animation above the whole game, with a way to skip it.
#pragma once

#include <functional>

namespace Quindle {

// Calls back once, with whether it was watched to its end. A rewarded one stops game time while it shows.
void ShowAdCard(bool rewarded, std::function<void(bool watched)> done);

}  // namespace Quindle
