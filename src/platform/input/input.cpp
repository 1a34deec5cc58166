/*
 * Queues whatever is fed and releases it frame by frame. The Feed functions only append;
 * BeginFrame moves entries from the queue into the state that the reading functions report. Apart
 * from ConsumeBack nothing else changes that state, so all who read the pointer, wheel or typing
 * within a frame get the same answer.
 */
#include "platform/input/input.h"

#include <deque>

#include "platform/base/launch.h"
#include "platform/render/camera.h"

namespace Quindle::Input {
namespace {

// One queued event. Which fields count depends on the kind: `at` is a position for Move and
// Button, but for Wheel its y holds the notches; `down` serves Button and Back.
struct Fed {
  enum class Kind { Move, Button, Back, Wheel, Keystroke };
  Kind kind;
  Vec2 at{0};
  bool down = false;
  Keystroke keystroke;
};

// `held` lasts from frame to frame, while BeginFrame clears `changed`, so an edge shows for one
// frame.
struct Switch {
  bool held = false;
  bool changed = false;

  // A repeated down or up is no edge.
  bool Set(bool down) { return changed = std::exchange(held, down) != down; }
};

struct State {
  std::deque<Fed> queue;
  Vec2 position{0};
  Switch pointer;
  Switch back;
  bool backConsumed = false;
  float wheel = 0;
  std::vector<Keystroke> typed;
};

State& Now() { return PerLaunch<State>(); }

// True for an edge, after which the rest of the queue waits for the next frame.
bool Take(State& state, Fed fed) {
  switch (fed.kind) {
    case Fed::Kind::Move: state.position = fed.at; return false;
    case Fed::Kind::Wheel: state.wheel += fed.at.y; return false;
    case Fed::Kind::Keystroke: state.typed.push_back(std::move(fed.keystroke)); return false;
    case Fed::Kind::Button: state.position = fed.at; return state.pointer.Set(fed.down);
    case Fed::Kind::Back:
      // Only a fresh press lifts the consumption. It outlasts the release, so BackUp stays false
      // for a press that was consumed on its way down, and a repeated down does not revive it.
      if (fed.down && !state.back.held) state.backConsumed = false;
      return state.back.Set(fed.down);
  }
  return false;
}

}  // namespace

Vec2 PointerPosition() { return Now().position; }
Vec2 PointerWorldPosition() { return Camera::ScreenToWorld(PointerPosition()); }
bool PointerDown() { return Now().pointer.changed && PointerHeld(); }
bool PointerUp() { return Now().pointer.changed && !PointerHeld(); }
bool PointerHeld() { return Now().pointer.held; }
float Wheel() { return Now().wheel; }
const std::vector<Keystroke>& Typed() { return Now().typed; }

bool BackDown() { return Now().back.changed && Now().back.held && !Now().backConsumed; }
bool BackUp() { return Now().back.changed && !Now().back.held && !Now().backConsumed; }
void ConsumeBack() { Now().backConsumed = true; }

void FeedPointerMove(Vec2 pixels) { Now().queue.push_back({Fed::Kind::Move, pixels}); }
void FeedPointerButton(Vec2 pixels, bool down) { Now().queue.push_back({Fed::Kind::Button, pixels, down}); }
void FeedWheel(float notches) { Now().queue.push_back({Fed::Kind::Wheel, {0, notches}}); }
void FeedBack(bool down) { Now().queue.push_back({.kind = Fed::Kind::Back, .down = down}); }
void FeedKeystroke(Keystroke keystroke) {
  Now().queue.push_back({.kind = Fed::Kind::Keystroke, .keystroke = std::move(keystroke)});
}
bool Pending() { return !Now().queue.empty(); }

// Takes entries until an edge. With down, move and up all queued, the first frame takes the down,
// the second takes the move and stops before the up, and the third takes the up. Without an edge
// the whole queue is drained: the last position wins, wheel notches add up and keystrokes keep
// their order.
void BeginFrame() {
  State& state = Now();
  state.pointer.changed = state.back.changed = false;
  state.wheel = 0;
  state.typed.clear();
  bool moved = false;
  while (!state.queue.empty()) {
    const Fed::Kind kind = state.queue.front().kind;
    // A flick shorter than a frame must still be seen as a drag before it is released.
    if (moved && state.pointer.held && kind == Fed::Kind::Button) return;
    moved |= kind == Fed::Kind::Move;
    const bool edge = Take(state, std::move(state.queue.front()));
    // The entry is removed even when it was an edge; otherwise the next frame would take it again.
    state.queue.pop_front();
    if (edge) return;
  }
}

}  // namespace Quindle::Input
