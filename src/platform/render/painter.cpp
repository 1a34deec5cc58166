#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

namespace Quindle {
namespace {

// The four lines that cut one axis into three: where they are drawn, and where they lie in the sprite.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> fraction;
};

Cuts Cut(float from, float to, float firstBorder, float lastBorder, float spriteSize, float scale) {
  const float step = std::copysign(scale, to - from);
  return {{from, from + firstBorder * step, to - lastBorder * step, to},
          {0, firstBorder / spriteSize, 1 - lastBorder / spriteSize, 1}};
}

}  // namespace

void Painter::Sliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
  if (!sprite) return;
  const auto [left, top, right, bottom] = sprite.GetData()->borders;
  const Vec2 room = glm::abs(rect.Size());
  // Both axes shrink alike, so that round corners stay round.
  if (left + right > 0) borderScale = std::min(borderScale, room.x / (left + right));
  if (top + bottom > 0) borderScale = std::min(borderScale, room.y / (top + bottom));

  const Cuts across = Cut(rect.min.x, rect.max.x, left, right, sprite.Size().x, borderScale);
  const Cuts up = Cut(rect.min.y, rect.max.y, bottom, top, sprite.Size().y, borderScale);
  Paint piece = paint;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect place{{across.position[x], up.position[y]}, {across.position[x + 1], up.position[y + 1]}};
      if (place.min.x == place.max.x || place.min.y == place.max.y) continue;
      piece.part = {{across.fraction[x], up.fraction[y]}, {across.fraction[x + 1], up.fraction[y + 1]}};
      Picture(sprite, place, piece);
    }
  }
}

}  // namespace Quindle
