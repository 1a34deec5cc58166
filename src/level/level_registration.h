// Makes the level known to a launch: the scene "game", its help pages, and the popups before and after a level.
#pragma once

namespace Quindle {

void RegisterLevel();

}  // namespace Quindle
