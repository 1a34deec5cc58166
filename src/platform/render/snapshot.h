// Pictures of what is on screen.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace Quindle {

// The screen as it is now (only that subtree, if one is given), at a fraction of its resolution: a small fraction
// comes out blurred when it is shown large. In a run that draws nothing it must cost next to nothing.
Sprite SnapshotScreen(float resolution = 1, const Node* only = nullptr);

}  // namespace Quindle
