// What the core contributes to a launch: the kit's texts and click, the loading cover and the shared dialogs.
#pragma once

namespace Quindle {

void RegisterCore();

}  // namespace Quindle
