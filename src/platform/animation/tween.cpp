/*
 * Runs tweens as shared State records in one list per launch, which TweenSystem advances once in
 * each Animation phase. The factories all end in Run, which adds a record whose begin function is
 * called when the delay is over; that function reads the start value and returns the function that
 * applies progress. A Tween handle holds only a weak pointer, so its setters and Cancel do nothing
 * once the record has left the list. Cancelling just marks a record, and the next pass removes it.
 */
#include "platform/animation/tween.h"

#include <algorithm>

#include "platform/render/graphic.h"
#include "platform/scene/engine.h"

namespace Quindle {

// Run fills the first four members by position, so their order is fixed.
struct Tween::State {
  Lifetime target;
  float duration = 0;
  Begin begin;
  // Has to be declared before startedAt, whose initializer reads it.
  Clock clock = Clock::Game;
  Ease ease = Ease::Linear;
  float delay = 0;
  // The reading of its clock when it was made. A tween made during a frame starts from that frame's time, as one made
  // between frames does, so that it does not count the step of the frame it was made in.
  double startedAt = Time::Now(clock);
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  bool over = false;

  bool Running() const { return !over && target.Alive(); }
};

namespace {

// Makes up for rounding: with a delay of 0.1 and 0.099995 elapsed, time is 0.000005 and the tween
// begins now, not a frame later.
constexpr float TIME_TOLERANCE = 1e-5f;

void Advance(Tween::State& tween) {
  const auto elapsed = static_cast<float>(Time::Now(tween.clock) - tween.startedAt);
  const float time = elapsed - tween.delay + TIME_TOLERANCE;
  if (time < 0) return;
  // With a duration of 0 this is true at once, so the division below is never reached with 0.
  const bool ended = time >= tween.duration;
  // Emptied as it is called, so the start value is read just once. DelayedCall has no begin, and
  // then apply stays empty as well.
  if (tween.begin) tween.apply = std::exchange(tween.begin, nullptr)();
  if (tween.apply) tween.apply(ended ? 1 : Eased(tween.ease, time / tween.duration));
  // If apply has cancelled this very tween, over is already true and no completion runs. Otherwise
  // it is set before the callback, which therefore sees the tween as no longer running.
  if (!ended || std::exchange(tween.over, true)) return;
  if (tween.onComplete) tween.onComplete();
}

class TweenSystem : public Object {
 public:
  TweenSystem() { Engine::On(Phase::Animation).Add(*this, &TweenSystem::AdvanceAll); }

  std::vector<std::shared_ptr<Tween::State>> tweens;

 private:
  void AdvanceAll() {
    // Those made during this pass start with the next frame.
    const std::size_t count = tweens.size();
    // Goes by index because a callback may make tweens, and the growing vector would invalidate
    // iterators. The State itself stays put, since the list holds it by pointer.
    for (std::size_t i = 0; i < count; ++i) {
      Tween::State& tween = *tweens[i];
      if (!tween.Running()) continue;
      try {
        Advance(tween);
      } catch (...) {
        // A throwing callback ends its own tween only; the rest of the pass goes on.
        tween.over = true;
        Log::CurrentException("Tween");
      }
    }
    // The one place where records leave the list. Doing it after the loop keeps the indices valid
    // while callbacks run.
    std::erase_if(tweens, [](const auto& tween) { return !tween->Running(); });
  }
};

Clock ClockOf(const Object& target) {
  if (const auto* node = dynamic_cast<const Node*>(&target)) return node->GetClock();
  if (const auto* component = dynamic_cast<const Component*>(&target)) return component->GetNode().GetClock();
  return Clock::Game;
}

// Unlike Lerp these let an easing overshoot.
float Mix(float from, float to, float t) { return std::lerp(from, to, t); }
// From 0 to 10, a progress of 1.1 gives 11.
Vec2 Mix(Vec2 from, Vec2 to, float t) { return {Mix(from.x, to.x, t), Mix(from.y, to.y, t)}; }

}  // namespace

Tween Tween::Run(const Object& target, float seconds, Begin begin) {
  Tween tween;
  tween.m_state = PerLaunch<TweenSystem>().tweens.emplace_back(
      std::make_shared<State>(State{target.Life(), seconds, std::move(begin), ClockOf(target)}));
  return tween;
}

// The outer function runs when the delay ends and captures the value of that moment as from; the
// inner one runs each frame. Both hold the node by reference, which relies on AdvanceAll skipping
// tweens whose target has died. std::invoke lets get and set be member functions or lambdas.
template <class Get, class Set, class T>
Tween Tween::Towards(Node& node, Get get, Set set, T to, float seconds) {
  return Run(node, seconds, [&node, get, set, to] {
    return [&node, set, from = std::invoke(get, node), to](float t) { std::invoke(set, node, Mix(from, to, t)); };
  });
}

// Both ends are known beforehand, so begin has nothing to read and just hands over the finished
// apply.
Tween Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  auto apply = [from, to, set = std::move(set)](float t) { set(Mix(from, to, t)); };
  return Run(target, seconds, [apply = std::move(apply)] { return apply; });
}

Tween Tween::Move(Node& node, Vec2 world, float seconds) {
  return Towards(node, &Node::Position, &Node::SetPosition, world, seconds);
}

Tween Tween::MoveLocal(Node& node, Vec2 local, float seconds) {
  return Towards(node, &Node::LocalPosition, &Node::SetLocalPosition, local, seconds);
}

// The setter reads y afresh at each step, so a MoveLocalY or other change of y can run alongside
// without being overwritten.
Tween Tween::MoveLocalX(Node& node, float x, float seconds) {
  const auto get = [](Node& n) { return n.LocalPosition().x; };
  const auto set = [](Node& n, float value) { n.SetLocalPosition({value, n.LocalPosition().y}); };
  return Towards(node, get, set, x, seconds);
}

Tween Tween::MoveLocalY(Node& node, float y, float seconds) {
  const auto get = [](Node& n) { return n.LocalPosition().y; };
  const auto set = [](Node& n, float value) { n.SetLocalPosition({n.LocalPosition().x, value}); };
  return Towards(node, get, set, y, seconds);
}

Tween Tween::MoveAnchored(Node& node, Vec2 anchored, float seconds) {
  return Towards(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchored, seconds);
}

// Tweens the curve parameter from 0 to 1. The path begins at the given start, wherever the node is
// by then.
Tween Tween::Bezier(Node& node, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float seconds) {
  return Value(node, 0, 1, seconds,
               [=, &node](float t) { node.SetPosition(CubicBezier(start, control1, control2, end, t)); });
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
  return Towards(node, &Node::LocalScale, [](Node& n, Vec2 value) { n.SetLocalScale(value); }, scale, seconds);
}

Tween Tween::ScaleY(Node& node, float y, float seconds) {
  const auto get = [](Node& n) { return n.LocalScale().y; };
  const auto set = [](Node& n, float value) { n.SetLocalScale({n.LocalScale().x, value}); };
  return Towards(node, get, set, y, seconds);
}

Tween Tween::Rotate(Node& node, float localDegrees, float seconds) {
  return Towards(node, &Node::LocalRotation, &Node::SetLocalRotation, localDegrees, seconds);
}

Tween Tween::Alpha(Node& node, float alpha, float seconds) {
  return Towards(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

// Uses Lerp and not Mix, so an easing that overshoots does not push the colour past either end.
Tween Tween::Tint(Graphic& graphic, Color color, float seconds) {
  return Run(graphic, seconds, [&graphic, color] {
    return [&graphic, from = graphic.color, color](float t) { graphic.color = Lerp(from, color, t); };
  });
}

// The wait is the tween's duration, so a SetDelay comes on top: 1 second with a delay of 0.5 calls
// back after 1.5.
Tween Tween::DelayedCall(const Object& owner, float seconds, std::function<void()> callback) {
  return Run(owner, seconds, nullptr).OnComplete(std::move(callback));
}

// Marks without erasing, so a tween's callback may call it in the middle of a pass.
void Tween::CancelAll(const Object& target) {
  for (const auto& tween : PerLaunch<TweenSystem>().tweens) {
    if (tween->target == target.Life()) tween->over = true;
  }
}

// Tweens still waiting out their delay count too.
bool Tween::AnyRunning(const Object& target) {
  return std::ranges::any_of(PerLaunch<TweenSystem>().tweens,
                             [&](const auto& tween) { return tween->Running() && tween->target == target.Life(); });
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = m_state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = m_state.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (const auto state = m_state.lock()) {
    // What has passed so far is kept.
    state->startedAt = Time::Now(clock) - (Time::Now(state->clock) - state->startedAt);
    // Changed last, as the sum above needs the old clock. With 3 seconds passed and the new clock
    // at 50, startedAt becomes 47.
    state->clock = clock;
  }
  return *this;
}

// Replaces a callback set earlier. On a tween that is already gone, the callback is dropped
// without being run.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto state = m_state.lock()) state->onComplete = std::move(callback);
  return *this;
}

// An empty callback leaves the earlier one in place, where the overload above would clear it.
Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const {
  return callback ? OnComplete(BoundTo(owner, std::move(callback))) : *this;
}

bool Tween::Running() const {
  const auto state = m_state.lock();
  return state && state->Running();
}

// The target keeps the value last applied, and onComplete is not called.
void Tween::Cancel() const {
  if (const auto state = m_state.lock()) state->over = true;
}

}  // namespace Quindle
