/*
 * Turns each co_await into a record that the scheduler can read. An await_transform overload
 * writes the kind of wait, its start and its deadline, condition or awaited routine into the
 * shared RoutineState, and the Wait it returns decides whether the coroutine suspends. The
 * promise's m_state must be set before the body first runs, which RoutineScheduler::Start sees to.
 */
#include "platform/scene/routine.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/world.h"

namespace Quindle {
namespace {

// Frame, time and condition waits are measured from the frame count, but the two pass waits must
// hand in Pass(), as RunPass compares with that counter.
RoutinePromise::Wait Begin(RoutineState& state, RoutineState::Wait wait, std::int64_t since = Time::FrameCount()) {
  state.wait = wait;
  state.since = since;
  return {};
}

RoutinePromise::Wait NoWait() { return {.over = true}; }

}  // namespace

bool RoutineHandle::Running() const {
  const auto state = m_state.lock();
  return state && RoutineScheduler::Alive(*state);
}

void RoutineHandle::Stop() const {
  // Only a mark, so a routine may call this on itself; its frame is freed later by Sweep.
  if (const auto state = m_state.lock()) state->over = true;
}

Routine RoutinePromise::get_return_object() {
  Routine routine;
  routine.m_frame = std::coroutine_handle<RoutinePromise>::from_promise(*this);
  return routine;
}

void RoutinePromise::unhandled_exception() noexcept {
  const Component* owner = m_state->owner;
  Log::CurrentException(owner ? "Routine of " + TypeName(typeid(*owner)) : "Routine");
}

RoutinePromise::Wait RoutinePromise::await_transform(NextFrame) { return Begin(*m_state, RoutineState::Wait::Frame); }

RoutinePromise::Wait RoutinePromise::await_transform(EndOfFrame) {
  return Begin(*m_state, RoutineState::Wait::EndOfFrame, World::Get().routines.Pass());
}

RoutinePromise::Wait RoutinePromise::await_transform(FixedStep) {
  return Begin(*m_state, RoutineState::Wait::FixedStep, World::Get().routines.Pass());
}

RoutinePromise::Wait RoutinePromise::await_transform(Seconds seconds) {
  m_state->deadline = Time::Now(Clock::Game) + seconds.count;
  return Begin(*m_state, RoutineState::Wait::GameTime);
}

RoutinePromise::Wait RoutinePromise::await_transform(RealSeconds seconds) {
  m_state->deadline = Time::Now(Clock::Real) + seconds.count;
  return Begin(*m_state, RoutineState::Wait::RealTime);
}

RoutinePromise::Wait RoutinePromise::await_transform(Until until) {
  // A routine that has stopped itself must suspend here even if the condition holds, or it would
  // run on past its wait.
  if (RoutineScheduler::Alive(*m_state) && until.condition()) return NoWait();
  m_state->condition = std::move(until.condition);
  return Begin(*m_state, RoutineState::Wait::Condition);
}

RoutinePromise::Wait RoutinePromise::await_transform(const RoutineHandle& other) {
  if (other.Running()) {
    other.m_state.lock()->waiters.push_back(m_state->weak_from_this());
  } else if (RoutineScheduler::Alive(*m_state)) {
    // The other has already ended, so a live routine goes straight on. A dead one falls through
    // and suspends for good.
    return NoWait();
  }
  m_state->awaited = other.m_state;
  return Begin(*m_state, RoutineState::Wait::OtherRoutine);
}

RoutinePromise::Wait RoutinePromise::await_transform(Routine other) {
  // A stopped routine starts no child: the default Wait suspends it, and the child's frame dies
  // unstarted with the parameter.
  if (!RoutineScheduler::Alive(*m_state)) return {};
  return await_transform(m_state->owner->StartRoutine(std::move(other)));
}

}  // namespace Quindle
