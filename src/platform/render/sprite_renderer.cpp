/*
 * Turns one sprite into a single painter call around the node's origin: sliced when a size is set
 * and the sprite has borders, a plain picture otherwise.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"

namespace Quindle {

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Paint paint{.color = color, .grey = grey, .additive = additive};
  const Borders& borders = sprite.GetData()->borders;
  if (size && borders.left + borders.top + borders.right + borders.bottom > 0) {
    painter.Sliced(sprite, Rect::Around(Vec2(0), *size), paint, UNITS_PER_ART_UNIT);
  } else {
    // A flip negates that side of the size, so a 2 by 1 picture with flipX goes to the painter as
    // -2 by 1.
    painter.Picture(sprite, Rect::Around(Vec2(0), Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1)), paint);
  }
}

void SpriteRenderer::CopyLooksTo(Node& copy) const {
  auto& twin = copy.Add<SpriteRenderer>(sprite);
  twin.color = color;
  twin.grey = grey;
  twin.additive = additive;
  twin.size = size;
  twin.flipX = flipX;
  twin.flipY = flipY;
}

}  // namespace Quindle
