/*
 * Turns nodes a little each frame, by a real rotation or by a swinging width.
 */
#include "core/widgets/effects/spinners.h"

#include <cmath>

namespace Quindle {

void RotateAnimEffect::OnUpdate() {
  GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() - speed * Time::Delta(), 360.f));
}

void Rotate::OnStart() { m_fullWidth = GetNode().LocalScale().x; }

void Rotate::OnUpdate() {
  constexpr float DEGREES_PER_SECOND = 100;
  angle = std::fmod(angle + DEGREES_PER_SECOND * Time::Delta(), 360.f);
  // At 60 degrees the width is half, at 180 full but mirrored.
  GetNode().SetLocalScale({Rotated({m_fullWidth, 0}, angle).x, GetNode().LocalScale().y});
}

}  // namespace Quindle
