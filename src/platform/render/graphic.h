// The base of every component that shows something. Where it comes in the drawing order is up to its node.
#pragma once

#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace Quindle {

class Painter;

class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;
  // Lets clips swap the picture of whichever kind of graphic has one.
  virtual void SetSprite(Sprite /*sprite*/) {}

  Color color;
  bool grey = false;
  bool additive = false;
};

// Confines the drawing of its node's subtree to the node's rectangle. A descendant with a sorting layer of its own
// has been lifted out, and is not confined.
class ClipRect : public Component {
 public:
  void CopyLooksTo(Node& copy) const override { copy.Add<ClipRect>(); }
};

}  // namespace Quindle
