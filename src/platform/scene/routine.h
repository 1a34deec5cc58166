// Routines: behaviour that spans frames, written as a coroutine and run with Component::StartRoutine.
//
//   Routine Door::Open(float delay) {
//     co_await Seconds{delay};
//     co_await Until{[this] { return m_unlocked; }};
//     co_await Swing();  // starts Swing on the same component and waits for its end
//   }
//
// Take arguments by value (Ref<T> for objects): references dangle after the first wait. A capturing lambda is never
// itself a coroutine. Routines resume in start order. One dies, without running further, when its component's node is
// deactivated or destroyed. Stopping one leaves running those that it started or awaits.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Quindle {

struct NextFrame {};
// Twice in a row is two frames.
struct EndOfFrame {};
struct FixedStep {};
// Game seconds; 0 still waits for the next frame.
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};
// Tested at once (no wait if it already holds), then once a frame.
struct Until {
  std::function<bool()> condition;
};

struct RoutineState;

// Names a started routine; co_await it to wait for its end. A stale or empty handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

  bool Running() const;
  explicit operator bool() const { return Running(); }
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class RoutinePromise;
  std::weak_ptr<RoutineState> m_state;
};

class RoutinePromise;

// A routine that has not started. It does nothing until it is handed to StartRoutine, or awaited.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(m_frame, other.m_frame);
    return *this;
  }
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(m_frame); }

 private:
  friend class RoutinePromise;
  friend class RoutineScheduler;
  std::coroutine_handle<RoutinePromise> m_frame;
};

class RoutinePromise {
 public:
  struct Wait : std::suspend_always {
    bool over = false;
    bool await_ready() const noexcept { return over; }
  };

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;

  Wait await_transform(NextFrame);
  Wait await_transform(EndOfFrame);
  Wait await_transform(FixedStep);
  Wait await_transform(Seconds seconds);
  Wait await_transform(RealSeconds seconds);
  Wait await_transform(Until until);
  Wait await_transform(const RoutineHandle& other);
  Wait await_transform(Routine other);

 private:
  friend class RoutineScheduler;
  RoutineState* m_state = nullptr;
};

}  // namespace Quindle
