/*
 * Both curve builders share one helper that moves the control points sideways, while the two
 * interpolators compute their result directly from `t`.
 */
#include "core/util/paths.h"

#include <algorithm>

namespace Quindle::Util {
namespace {

// A side is 1 for the left of the direction of travel and -1 for the right.
BezierPath Bend(Vec2 start, Vec2 end, float percentage, float startSide, float endSide) {
  const Vec2 travel = end - start;
  // The perpendicular is as long as `travel`, so the bend grows with the distance: 25 percent over
  // 100 units puts each control point 50 to the side.
  const Vec2 left = Vec2(-travel.y, travel.x) * (2 * percentage / 100);
  return {start, start + travel * 0.25f + left * startSide, start + travel * 0.75f + left * endSide, end};
}

}  // namespace

BezierPath GetBezierPath(Vec2 startPosition, Vec2 endPosition, float percentage) {
  return Bend(startPosition, endPosition, percentage, 1, -1);
}

BezierPath GetBezierPathOnesideCurve(Vec2 startPosition, Vec2 endPosition, float percentage, bool right) {
  const float side = right ? -1 : 1;
  return Bend(startPosition, endPosition, percentage, side, side);
}

Vec2 SlerpC(Vec2 v1, Vec2 v2, float t) {
  if (t >= 1) return v2;
  const Vec2 center = (v1 + v2) / 2.f;
  // Half a turn about the midpoint carries v1 onto v2.
  return center + Rotated(v1 - center, 180 * std::max(t, 0.f));
}

float Lerp(float f1, float f2, float f3, float t) {
  return t <= 0.5f ? Quindle::Lerp(f1, f2, 2 * t) : Quindle::Lerp(f2, f3, 2 * t - 1);
}

}  // namespace Quindle::Util
