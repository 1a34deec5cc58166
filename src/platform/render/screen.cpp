/*
 * Keeps the screen's size and safe area in one per-launch value, and invalidates layouts when
 * either is set.
 */
#include "platform/render/screen.h"

#include "platform/base/launch.h"
#include "platform/scene/node.h"

namespace Quindle::Screen {
namespace {

struct Area {
  Vec2 size{540, 960};
  Rect safe{Vec2(0), size};
};

}  // namespace

Vec2 Size() { return PerLaunch<Area>().size; }

float Aspect() { return Size().x / Size().y; }

Rect SafeArea() { return PerLaunch<Area>().safe; }

void SetSize(Vec2 pixels) {
  // At least one pixel each way, so a zero height never reaches the division in Aspect().
  PerLaunch<Area>().size = glm::max(pixels, Vec2(1));
  SetSafeArea({Vec2(0), Size()});
}

void SetSafeArea(Rect pixels) {
  PerLaunch<Area>().safe = pixels;
  Node::InvalidateLayout();
}

}  // namespace Quindle::Screen
