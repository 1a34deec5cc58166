// The scene "game".
#pragma once

namespace Quindle {

void BuildLevelScene();

}  // namespace Quindle
