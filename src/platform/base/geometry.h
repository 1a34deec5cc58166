// Plane geometry: y is up, and angles are degrees, counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Quindle {

using Vec2 = glm::vec2;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at those fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A map from one space to another: where the x and y axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale);
  // The map once its plane has turned in depth by `tilt` degrees, round its x axis and then round its y axis, as seen
  // straight on: it narrows along the axes it turns round and leans the one axis into the other.
  Affine Tilted(Vec2 tilt) const;
  Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  Vec2 Vector(Vec2 vector) const { return {x.x * vector.x + y.x * vector.y, x.y * vector.x + y.y * vector.y}; }
  // The upright box round the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  // A flattened map (a scale of 0) has no inverse: the result then takes every point to the origin.
  Affine Inverse() const;
  // Applies `inner` first.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

Vec2 Rotated(Vec2 vector, float degrees);
float AngleOf(Vec2 direction);
// The unit vector, or zero for zero.
Vec2 Normalized(Vec2 vector);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
Vec2 CubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);

// Both clamp t to 0..1, and give the ends exactly.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);

}  // namespace Quindle
