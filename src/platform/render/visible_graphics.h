// The walk down the scene tree that finds what is to be drawn, and the one sort that board and widgets share.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace Quindle {

class Graphic;

// Good until the tree next changes.
struct VisibleGraphic {
  const Graphic* graphic = nullptr;
  Affine toWorld;
  // In the world: the camera's view, less what clip rectangles cut off.
  Rect clip;
  float alpha = 1;
  Layer layer = Layer::Default;
  int order = 0;
  float depth = 0;
  std::size_t treeOrder = 0;
};

// Back to front; of one subtree if it is given.
std::vector<VisibleGraphic> VisibleGraphics(const Node* only = nullptr);

}  // namespace Quindle
