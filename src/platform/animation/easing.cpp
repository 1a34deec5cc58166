/*
 * Turns linear progress into eased progress. Quad, Cubic, Sine and Back are written as ease-ins,
 * from which Out and InOut derive the other forms; Eased picks the shape and settles both ends
 * itself.
 */
#include "platform/animation/easing.h"

#include <cmath>
#include <numbers>

namespace Quindle {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * PI / 2); }

// Draws back by a tenth before it sets off.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// The ease-in turned by half a circle: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three hops, each a parabola a quarter as high as the last.
float Bounce(float t) {
  // On this scale it lands at 1, 2, 2.5 and 2.75.
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Needed for OutElastic, whose formula gives about 1.0005 at 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return Bounce(t);
    // Passes 1 at t = 0.075 and reaches about 1.35 at 0.15.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
  }
  return t;
}

}  // namespace Quindle
