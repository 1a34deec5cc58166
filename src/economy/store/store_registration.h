// The popups of the starter pack and the offers.
#pragma once

namespace Quindle {

void RegisterStore();

}  // namespace Quindle
