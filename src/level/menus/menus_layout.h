// The screens that stop a level: the pause menu, the help, and the overlay for looking at a lost board.
#pragma once

#include "level/scene/level_objects.h"

namespace Quindle {

class GUIEvents;

void MenusLayout(Node& canvasGlobal, LevelObjects& objects);
void TapToReturnLayout(Node& canvas, GUIEvents& events);

}  // namespace Quindle
