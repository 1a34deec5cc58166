// The level in play, for code that only runs inside the level's scene.
#pragma once

#include "level/level_manager.h"

namespace Quindle {

inline LevelManager& Level() { return *LevelManager::THIS(); }

}  // namespace Quindle
