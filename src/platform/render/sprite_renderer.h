// Shows a sprite in the world, centred on its node.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/graphic.h"

namespace Quindle {

class SpriteRenderer : public Graphic {
 public:
  // A drawing of 128 art units covers one board cell.
  static constexpr float UNITS_PER_ART_UNIT = 1.2f / 128;

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}
  explicit SpriteRenderer(std::string_view spriteName) : sprite(Sprite::Named(spriteName)) {}

  Vec2 Size() const { return size.value_or(sprite.Size() * UNITS_PER_ART_UNIT); }

  void SetSprite(Sprite value) override { sprite = std::move(value); }
  void Draw(Painter& painter) const override;
  void CopyLooksTo(Node& copy) const override;

  Sprite sprite;
  // In place of the sprite's own size. A sprite with borders is then nine-sliced.
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace Quindle
