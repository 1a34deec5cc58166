// A one-off change over time. It starts when it is made; the Tween itself is only a handle, and may be dropped.
//
//   Tween::Move(coin, counter.Position(), 0.5f).SetEase(Ease::InBack).SetDelay(0.1f).OnComplete(*this, [this] { ... });
//
// The start value is read when the delay ends, and the end value is exact. A duration of 0 completes in the next
// animation phase. A tween goes on while its target is inactive, and is cancelled when the target dies. It runs on the
// clock of its target's node (game time for a target that has none) unless told otherwise.
#pragma once

#include <functional>
#include <memory>

#include "platform/animation/easing.h"
#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace Quindle {

class Graphic;

class Tween {
 public:
  struct State;

  Tween() = default;

  static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
  static Tween Move(Node& node, Vec2 world, float seconds);
  static Tween MoveLocal(Node& node, Vec2 local, float seconds);
  static Tween MoveLocalX(Node& node, float x, float seconds);
  static Tween MoveLocalY(Node& node, float y, float seconds);
  static Tween MoveAnchored(Node& node, Vec2 anchored, float seconds);
  // Along a cubic Bezier curve in the world.
  static Tween Bezier(Node& node, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float seconds);
  static Tween Scale(Node& node, Vec2 scale, float seconds);
  static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
  static Tween ScaleY(Node& node, float y, float seconds);
  static Tween Rotate(Node& node, float localDegrees, float seconds);
  static Tween Alpha(Node& node, float alpha, float seconds);
  static Tween Tint(Graphic& graphic, Color color, float seconds);
  static Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback);

  // No completion callback runs.
  static void CancelAll(const Object& target);
  static bool AnyRunning(const Object& target);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetClock(Clock clock) const;
  // The callback may rely on the target. If it uses anything else, name that as its owner.
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnComplete(const Object& owner, std::function<void()> callback) const;

  bool Running() const;
  void Cancel() const;

 private:
  // Called when the delay ends; gives the function that applies the eased progress.
  using Begin = std::function<std::function<void(float)>()>;
  static Tween Run(const Object& target, float seconds, Begin begin);
  template <class Get, class Set, class T>
  static Tween Towards(Node& node, Get get, Set set, T to, float seconds);

  std::weak_ptr<State> m_state;
};

}  // namespace Quindle
