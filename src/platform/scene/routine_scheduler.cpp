/*
 * Resumes started routines by three ways: RunFrame for frames, times and conditions, RunPass for
 * fixed steps and ends of frame, and Resume itself for those awaiting a routine that has just
 * ended. Dead routines stay in m_routines until Sweep, so the indices of a running loop hold. New
 * ones go to the end, which keeps the start order.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>

#include "platform/base/frame_time.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

using Wait = RoutineState::Wait;

bool DueThisFrame(RoutineState& state) {
  switch (state.wait) {
    case Wait::Frame: return true;
    case Wait::GameTime: return Time::Reached(state.deadline, Clock::Game);
    case Wait::RealTime: return Time::Reached(state.deadline, Clock::Real);
    // The awaited routine was stopped; had it ended, it would have resumed this one itself.
    case Wait::OtherRoutine: return !RoutineHandle(state.awaited).Running();
    case Wait::Condition: try { return state.condition();
      } catch (...) {
        Log::CurrentException("Routine's condition");
        state.over = true;
        return false;
      }
    default: return false;
  }
}

}  // namespace

bool RoutineScheduler::Alive(const RoutineState& state) {
  const Component* owner = state.owner;
  // The epoch is copied at the start, so a change of the owner's epoch kills every routine started
  // under the old one without a walk of the list.
  return !state.over && owner && owner->m_routineEpoch == state.epoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  const auto state = std::make_shared<RoutineState>();
  // The promise lives in the coroutine's frame, so this pointer survives the move of the handle
  // below. The state owns that frame and so outlives it.
  routine.m_frame.promise().m_state = state.get();
  state->routine = std::move(routine);
  state->owner = owner;
  state->epoch = owner.m_routineEpoch;
  // Listed before its first run, so that routines it starts come after it.
  m_routines.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

// These loops go by index, because a resumed routine may start others.
void RoutineScheduler::RunFrame() {
  const std::int64_t frame = Time::FrameCount();
  for (std::size_t i = 0; i < m_routines.size(); ++i) {
    // The reference stays good if the vector grows, because the state itself is on the heap.
    RoutineState& state = *m_routines[i];
    // A wait begun in frame 10 is first tested in frame 11, even one of 0 seconds.
    if (state.since < frame && Alive(state) && DueThisFrame(state)) Resume(state);
  }
}

void RoutineScheduler::RunPass(Wait wait) {
  // Counted up before the loop: a wait begun during pass 7 has since 7 and is passed over until
  // pass 8.
  ++m_pass;
  for (std::size_t i = 0; i < m_routines.size(); ++i) {
    RoutineState& state = *m_routines[i];
    if (state.wait == wait && state.since < m_pass) Resume(state);
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  // Resuming a coroutine that is not suspended is undefined, hence the test of executing.
  if (state.executing || !Alive(state)) return;
  state.awaited.reset();
  state.executing = true;
  state.routine.m_frame.resume();
  state.executing = false;
  if (!state.routine.m_frame.done()) return;

  state.over = true;
  for (const auto& weak : std::exchange(state.waiters, {})) {
    const auto waiter = weak.lock();
    // A waiter may have moved on or died since it signed up, so it resumes only if it still awaits
    // this very routine.
    if (waiter && waiter->awaited.lock().get() == &state) Resume(*waiter);
  }
}

void RoutineScheduler::Sweep() {
  // The frames die after the list is whole again, as their locals' destructors may start routines.
  std::vector<std::shared_ptr<RoutineState>> dead;
  std::erase_if(m_routines, [&dead](const auto& state) {
    // A frame must not be destroyed while its code runs; such a routine is left for a later Sweep.
    if (state->executing || Alive(*state)) return false;
    dead.push_back(state);
    return true;
  });
}

}  // namespace Quindle
