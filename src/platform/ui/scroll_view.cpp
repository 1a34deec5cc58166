/*
 * Moves the content by a single number, the offset, which rests between 0 and MaxOffset. A drag
 * moves it at once and measures a velocity; when the drag is over, OnLateUpdate either glides to a
 * target or lets that velocity run down and pulls any overshoot back. Taking hold of the content
 * drops the target, and setting an offset ends both kinds of motion. It all runs on real time.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/graphic.h"
#include "platform/ui/layout.h"

namespace Quindle {
namespace {

// Rates are per second, lengths in reference pixels.
constexpr float FRICTION = 2.5f;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING_RATE = 13;
constexpr float VELOCITY_SMOOTHING = 20;
constexpr float RESTING_SPEED = 15;
constexpr float ARRIVAL_DISTANCE = 1;
constexpr float HALF_RESISTANCE_OVERSHOOT = 60;
constexpr float WHEEL_STEP = 220;

float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

// Covers the same share of the way in a given time at any frame rate, and lands exactly on the
// target at the end, so that OnLateUpdate may compare with ==.
float Approach(float value, float target) {
  const float left = (value - target) * Decay(SPRING_RATE);
  return std::abs(left) < ARRIVAL_DISTANCE ? target : target + left;
}

}  // namespace

ScrollView::ScrollView(Axis axis) : m_axis(axis) {
  GetNode().Add<ClipRect>();
  m_content = GetNode().AddChild("Content");
  if (axis == Axis::Vertical) {
    m_content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
  } else {
    m_content->SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
  }
}

float ScrollView::Offset() const { return Forward(m_content->AnchoredPosition()); }

float ScrollView::MaxOffset() const {
  const Vec2 excess = m_content->Size() - GetNode().Size();
  return std::max(0.f, m_axis == Axis::Vertical ? excess.y : excess.x);
}

float ScrollView::Within(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }

void ScrollView::MoveTo(float offset) {
  m_content->SetAnchoredPosition(m_axis == Axis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollView::SetOffset(float offset) {
  LayoutElement::SettleAll();
  StopMovement();
  MoveTo(Within(offset));
}

void ScrollView::GlideTo(float offset) {
  LayoutElement::SettleAll();
  StopMovement();
  m_target = Within(offset);
}

void ScrollView::ScrollIntoView(const Node& node) {
  LayoutElement::SettleAll();
  // Summed up the tree rather than mapped through the world, which a popup's opening may have flattened.
  Vec2 centre = node.LocalRect().Center();
  for (const Node* above = &node; above && above != &GetNode(); above = above->Parent())
    centre += above->LocalPosition();
  SetOffset(Offset() + Forward(GetNode().LocalRect().Center() - centre));
}

float ScrollView::VerticalPosition() const { return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1; }

void ScrollView::SetVerticalPosition(float position) {
  // SetOffset settles layouts too, but MaxOffset is read before that call.
  LayoutElement::SettleAll();
  SetOffset((1 - position) * MaxOffset());
}

void ScrollView::StopMovement() {
  m_dragging = false;
  m_velocity = 0;
  m_target.reset();
}

bool ScrollView::TakesDrag(Vec2 movement) const {
  return scrollable && (std::abs(movement.y) >= std::abs(movement.x)) == (m_axis == Axis::Vertical);
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
  m_dragging = true;
  m_target.reset();
  const float overshoot = std::abs(Offset() - Within(Offset()));
  // The movement is in the world and has to be mapped to the node's units. At an overshoot of 60
  // the content follows at half the pointer's pace, at 120 at a third.
  const float step =
      Forward(GetNode().ToWorld().Inverse().Vector(movement)) / (1 + overshoot / HALF_RESISTANCE_OVERSHOOT);
  MoveTo(Offset() + step);
  // A frame of no length has no speed to measure.
  if (Time::RealDelta() > 0) m_velocity = Lerp(step / Time::RealDelta(), m_velocity, Decay(VELOCITY_SMOOTHING));
}

bool ScrollView::OnWheel(float notches) {
  if (!scrollable || MaxOffset() == 0) return false;
  // Counts from the target still ahead, if there is one, so that quick notches add up.
  GlideTo(m_target.value_or(Offset()) - notches * WHEEL_STEP);
  return true;
}

void ScrollView::OnLateUpdate() {
  if (m_dragging) return;
  if (m_target) {
    // The content may have become shorter since the target was set.
    const float target = Within(*m_target);
    MoveTo(Approach(Offset(), target));
    if (Offset() == target) m_target.reset();
    return;
  }
  // The pointer held over the viewport stops a fling, whichever target it hit.
  const bool caught = Input::PointerDown() && GetNode().WorldRect().Contains(Input::PointerWorldPosition());
  if (caught || std::abs(m_velocity) < RESTING_SPEED) m_velocity = 0;
  // At any other offset the steps below still run, so that content which has shrunk springs back
  // into range.
  if (m_velocity == 0 && Offset() == 0) return;

  const float offset = Offset() + m_velocity * Time::RealDelta();
  const float inside = Within(offset);
  m_velocity *= Decay(offset == inside ? FRICTION : OVERSHOOT_FRICTION);
  MoveTo(Approach(offset, inside));
}

}  // namespace Quindle
