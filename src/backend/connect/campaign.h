// The campaign that the game is given: how many levels it can play. A game plays the levels of its built content until
// the bundle that the backend hands out arrives, so the larger of the two counts.
#pragma once

#include "backend/server_options.h"

namespace Quindle::Backend {

// The number of the last level, from "MaxLevels" of the miscellaneous configuration. Without one anywhere, a bound that
// only keeps sums from overflowing.
int LastLevel(const ServerOptions& options);

}  // namespace Quindle::Backend
