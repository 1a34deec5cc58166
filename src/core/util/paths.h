// Flight paths and interpolations for animations.
#pragma once

#include "platform/animation/tween.h"
#include "platform/base/geometry.h"

namespace Quindle::Util {

// A cubic Bezier curve.
struct BezierPath {
  Vec2 start;
  Vec2 startControl;
  Vec2 endControl;
  Vec2 end;

  Vec2 At(float t) const { return CubicBezier(start, startControl, endControl, end, t); }
  Tween Fly(Node& node, float seconds) const {
    return Tween::Bezier(node, start, startControl, endControl, end, seconds);
  }
};

// The control points stand beside the quarter points, by twice `percentage` of the distance.
// An S: out to the left, in from the right.
BezierPath GetBezierPath(Vec2 startPosition, Vec2 endPosition, float percentage);
// One arc, bulging to the right or the left of the direction of travel.
BezierPath GetBezierPathOnesideCurve(Vec2 startPosition, Vec2 endPosition, float percentage, bool right = true);

// Along the counter-clockwise half circle from v1 to v2; two things that trade places so pass on opposite sides.
Vec2 SlerpC(Vec2 v1, Vec2 v2, float t);
// From f1 through f2, at a half, to f3.
float Lerp(float f1, float f2, float f3, float t);

}  // namespace Quindle::Util
