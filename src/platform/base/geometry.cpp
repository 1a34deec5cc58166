/*
 * Builds, tilts and inverts affine maps, and holds the vector and interpolation helpers they
 * share. Degrees become radians only here, at the calls to trigonometry. Degenerate input gets a
 * defined result: a zero vector normalizes to zero, and a flat map inverts to one that sends
 * everything to the origin.
 */
#include "platform/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quindle {
namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

}  // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 right = Rotated({1, 0}, degrees);
  // The y axis is the x axis turned a quarter: (1, 0) gives (0, 1).
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Affine Affine::Tilted(Vec2 tilt) const {
  if (tilt == Vec2(0)) return *this;
  const Vec2 radians = tilt * RADIANS_PER_DEGREE;
  // A tilt of (60, 0) leaves x alone and halves heights, since cos 60 is 0.5.
  const Affine turn{{std::cos(radians.y), 0}, {std::sin(radians.x) * std::sin(radians.y), std::cos(radians.x)}};
  return {turn.Vector(x), turn.Vector(y), origin};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Each side adds its absolute reach along both axes: a 2 by 1 rectangle turned 90 degrees needs
  // a 1 by 2 box.
  return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  // Also turns away subnormal, infinite and NaN determinants, which would spoil the divisions
  // below.
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  // Needs the inverse axes already set, as Vector reads them.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
  const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE; }

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec2(0);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
  const float u = 1 - t;
  return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

float Lerp(float from, float to, float t) { return std::lerp(from, to, std::clamp(t, 0.f, 1.f)); }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

}  // namespace Quindle
