// Turns the desktop's mouse and keyboard into the finger, the back key and typing. For Window only.
#pragma once

#include "platform/base/geometry.h"

union SDL_Event;

namespace Quindle {

// Any other kind of event is ignored.
void FeedInput(const SDL_Event& event, const Affine& windowToScreen);

}  // namespace Quindle
