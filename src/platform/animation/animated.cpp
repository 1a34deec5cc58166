#include "platform/animation/animated.h"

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
    for (std::size_t i = 0; i < count; ++i) {
      Animated* animated = m_awake[i];
      if (!animated) continue;
      animated->m_wanted = false;
      if (!animated->ActiveAndEnabled()) continue;
      Guarded("Animation", [animated] {
        const float step = Time::Delta(animated->GetNode().GetClock()) * animated->m_speed;
        if (animated->Advance(step)) animated->m_wanted = true;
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

}  // namespace Quindle
