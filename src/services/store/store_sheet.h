// The local store's question, above the whole game.
#pragma once

#include <functional>

#include "platform/outside/store.h"

namespace Quindle {

// Names the product and its price in the player's language. Calls back once.
void ShowStoreSheet(const StoreProductDefinition& product, std::function<void(bool confirmed)> done);

}  // namespace Quindle
