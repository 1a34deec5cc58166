// The base of components that move in the animation phase of a frame. One is advanced only while it is awake, active
// and enabled, so those at rest cost nothing.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class Animated : public Component {
 public:
  void OnEnable() override { Wake(); }

  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  void Wake();
  // `seconds` is this frame's step on the node's clock, times the speed. Returning false goes to sleep.
  virtual bool Advance(float seconds) = 0;

 private:
  friend class AnimationSystem;
  float m_speed = 1;
  bool m_listed = false;
  bool m_wanted = false;
};

}  // namespace Quindle
