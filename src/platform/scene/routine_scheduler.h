// Owns every started routine and resumes those whose wait is over. Internal to the scene folder; the World owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace Quindle {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  enum class Wait : std::uint8_t { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition, OtherRoutine };

  Routine routine;
  Ref<Component> owner;
  std::uint32_t epoch = 0;
  bool over = false;
  bool executing = false;

  Wait wait = Wait::Frame;
  // The frame, or the pass of its kind, in which the wait began: it never ends in that same one.
  std::int64_t since = 0;
  double deadline = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> awaited;
  std::vector<std::weak_ptr<RoutineState>> waiters;
};

class RoutineScheduler {
 public:
  static bool Alive(const RoutineState& state);

  RoutineHandle Start(Component& owner, Routine routine);
  void RunFrame();
  void RunFixedStep() { RunPass(RoutineState::Wait::FixedStep); }
  void RunEndOfFrame() { RunPass(RoutineState::Wait::EndOfFrame); }
  // Frees the routines that are over.
  void Sweep();

  std::int64_t Pass() const { return m_pass; }

 private:
  void RunPass(RoutineState::Wait wait);
  void Resume(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> m_routines;
  std::int64_t m_pass = 0;
};

}  // namespace Quindle
