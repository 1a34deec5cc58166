// What a Graphic draws with. Coordinates are in its node's own space; the node's transform, the alpha that it
// inherits and any clipping are applied for it.
#pragma once

#include <array>

#include "platform/base/color.h"
#include "platform/render/sprite.h"

namespace Quindle {

struct Paint {
  Color color;
  // The part of the sprite to show, as fractions; (0, 0) is its bottom left.
  Rect part{{0, 0}, {1, 1}};
  bool grey = false;
  bool additive = false;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // The corners run bottom left, bottom right, top right, top left.
  virtual void Quad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Paint& paint) = 0;
  // A rectangle of plain colour.
  virtual void Fill(const Rect& rect, Color color) = 0;
  // Screen pixels to one unit of the node's space, for choosing how finely to rasterise.
  virtual float PixelsPerUnit() const = 0;

  void Picture(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    Quad(sprite, {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, paint);
  }
  // Nine-slice: a border of one art unit is `borderScale` units wide, and shrinks if the rectangle is too small.
  void Sliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale = 1);
};

}  // namespace Quindle
