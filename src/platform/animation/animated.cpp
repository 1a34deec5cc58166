#include "platform/animation/animated.h"

#include "platform/base/frame_time.h"
#include "platform/scene/engine.h"

namespace Quindle {

class AnimationSystem : public Object {
 public:
  AnimationSystem() { Engine::On(Phase::Animation).Add(*this, &AnimationSystem::AdvanceAll); }

  void List(Animated& animated) {
    if (std::exchange(animated.m_listed, true)) return;
    m_awake.emplace_back(animated);
    CountFromNow(animated);
  }

  static void CountFromNow(Animated& animated) {
    animated.m_countedClock = animated.GetNode().GetClock();
    animated.m_countedTo = Time::Now(animated.m_countedClock);
  }

 private:
  void AdvanceAll() {
    // Those that wake during this pass have posed their first instant, and move on from the next frame.
    const std::size_t count = m_awake.size();
    for (std::size_t i = 0; i < count; ++i) {
      Animated* animated = m_awake[i];
      if (!animated) continue;
      animated->m_wanted = false;
      if (!animated->ActiveAndEnabled()) continue;
      Guarded("Animation", [animated] {
        const Clock clock = animated->GetNode().GetClock();
        // A node whose clock has changed goes on by the step of its new clock.
        const double since =
            clock == animated->m_countedClock ? Time::Now(clock) - animated->m_countedTo : Time::Delta(clock);
        CountFromNow(*animated);
        if (animated->Advance(static_cast<float>(since) * animated->m_speed)) animated->m_wanted = true;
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
  Wake();
  AnimationSystem::CountFromNow(*this);
}

}  // namespace Quindle
