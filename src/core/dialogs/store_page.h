// The game's own page in the store.
#pragma once

namespace Quindle {

void OpenStorePage();

}  // namespace Quindle
