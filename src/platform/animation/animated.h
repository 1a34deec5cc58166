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
  // Goes on from where it is. One that was asleep counts from the clock's present reading.
  void Wake();
  // For a start from the beginning: it counts from the clock's present reading, so a clip started during a frame does
  // not count the step of that frame, as one started between frames does not.
  void WakeFromNow();
  // `seconds` is the time on the node's clock since the last advance, or since it woke, times the speed. Returning
  // false goes to sleep.
  virtual bool Advance(float seconds) = 0;

 private:
  friend class AnimationSystem;
  // The reading of `m_countedClock` up to which time has been given to Advance.
  double m_countedTo = 0;
  Clock m_countedClock = Clock::Game;
  float m_speed = 1;
  bool m_listed = false;
  bool m_wanted = false;
};

}  // namespace Quindle
