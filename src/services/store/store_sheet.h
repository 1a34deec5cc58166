// The local store's question, above the whole game.
#pragma once

#include <functional>
#include <string>

namespace Quindle {

// Calls back once.
void ShowStoreSheet(const std::string& price, std::function<void(bool confirmed)> done);

}  // namespace Quindle
