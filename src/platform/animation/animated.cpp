/*
 * Once a frame, in the animation phase, the system steps the components in its awake list and
 * drops those that did not ask to go on. Wake and WakeFromNow set m_wanted and list the component;
 * m_listed keeps it from being listed twice.
 */
#include "platform/animation/animated.h"

#include <algorithm>

#include "platform/base/frame_time.h"
#include "platform/scene/engine.h"

namespace Quindle {

class AnimationSystem : public Object {
 public:
  AnimationSystem() { Engine::On(Phase::Animation).Add(*this, &AnimationSystem::AdvanceAll); }

  void List(Animated& animated) {
    if (!std::exchange(animated.m_listed, true)) m_awake.emplace_back(animated);
  }

 private:
  void AdvanceAll() {
    // Those that wake during this pass have posed their first instant, and move on from the next frame.
    const std::size_t count = m_awake.size();
    // An index, since an Advance that wakes another component appends to m_awake and may
    // reallocate it.
    for (std::size_t i = 0; i < count; ++i) {
      Animated* animated = m_awake[i];
      if (!animated) continue;
      // Cleared before the step, so that a Wake from inside Advance survives even when Advance
      // returns false.
      animated->m_wanted = false;
      if (!animated->ActiveAndEnabled()) continue;
      Guarded("Animation", [animated] {
        const Clock clock = animated->GetNode().GetClock();
        const float frame = Time::Delta(clock);
        const auto from = std::exchange(animated->m_countFrom, std::nullopt);
        // Started earlier in the same frame, the two readings are equal and the step is 0.
        const float step = from ? std::clamp(static_cast<float>(Time::Now(clock) - *from), 0.f, frame) : frame;
        if (animated->Advance(step * animated->m_speed)) animated->m_wanted = true;
      });
    }
    std::erase_if(m_awake, [](Animated* animated) { return !animated || !(animated->m_listed = animated->m_wanted); });
  }

  std::vector<Ref<Animated>> m_awake;
};

void Animated::Wake() {
  m_wanted = true;
  PerLaunch<AnimationSystem>().List(*this);
}

void Animated::WakeFromNow() {
  m_countFrom = Time::Now(GetNode().GetClock());
  Wake();
}

}  // namespace Quindle
