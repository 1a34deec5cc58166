// Shows a sprite, or a plain colour, on its node's rectangle. A sprite with borders is nine-sliced; its corners
// shrink evenly when the rectangle is too small for them.
#pragma once

#include <string_view>

#include "platform/render/graphic.h"

namespace Quindle {

class Image : public Graphic {
 public:
  // How a sprite without borders meets the rectangle.
  enum class Fit { Contain, Stretch, Cover, Tile };
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  Image() = default;
  explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}
  explicit Image(std::string_view spriteName) : sprite(Sprite::Named(spriteName)) {}
  explicit Image(Color plain) : solid(true) { color = plain; }

  void SetSprite(Sprite value) override { sprite = std::move(value); }
  void SetSprite(std::string_view spriteName) { sprite = Sprite::Named(spriteName); }
  void SetNativeSize() { GetNode().SetSize(sprite.Size()); }

  void Draw(Painter& painter) const override;
  void CopyLooksTo(Node& copy) const override;

  Sprite sprite;
  Fit fit = Fit::Contain;
  // How much of the picture shows. A nine-slice picture is shortened rather than cut, and has no radial fill.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  float borderScale = 1;
  // Without a sprite, it is a rectangle of its colour rather than nothing.
  bool solid = false;
};

}  // namespace Quindle
