// The way home that a person finds from wherever the game is: taps on the controls in sight, drags and the back key,
// in the order in which a person tries them, and nothing else. A way home that this does not find means a stuck player.
#pragma once

#include "driver/harness.h"

namespace Quindle {

// Home's page, with nothing in front of it: no popup, cover, map, ad, store sheet, sign-in or tutorial talk.
bool AtHome();
// Until home has shown for a moment. Fails, naming what the screen shows and what was tried, after two minutes.
void GoHome(Harness& game);

}  // namespace Quindle
