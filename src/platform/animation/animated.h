// The base of components that move in the animation phase of a frame. One is advanced only while it is awake, active
// and enabled, so those at rest cost nothing.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace Quindle {

class Animated : public Component {
 public:
  void OnEnable() override { Wake(); }

  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  // Goes on from where it is, by the steps of the frames.
  void Wake();
  // For a start from the beginning. Its first step counts from the clock's present reading, so that a clip started
  // during a frame does not count the step of that frame, as one started between frames does not.
  void WakeFromNow();
  // `seconds` is this frame's step on the node's clock, or the part of it since WakeFromNow, times the speed.
  // Returning false goes to sleep.
  virtual bool Advance(float seconds) = 0;

 private:
  friend class AnimationSystem;
  // Set by WakeFromNow until the next advance.
  std::optional<double> m_countFrom;
  float m_speed = 1;
  bool m_listed = false;
  bool m_wanted = false;
};

}  // namespace Quindle
