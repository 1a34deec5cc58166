// Components that keep their node turning, on game time.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

// Clockwise.
class RotateAnimEffect : public Component {
 public:
  explicit RotateAnimEffect(float degreesPerSecond = 0) : speed(degreesPerSecond) {}

  void OnUpdate() override;

  float speed;
};

class GodRayAnimEffect : public RotateAnimEffect {
 public:
  GodRayAnimEffect() : RotateAnimEffect(10) {}
};

// About the upright axis, like a spun coin: seen flat, its width swings.
class Rotate : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float angle = 0;
  float m_fullWidth = 1;
};

}  // namespace Quindle
