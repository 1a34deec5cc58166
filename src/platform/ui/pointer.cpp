/*
 * Finds the target under the pointer and sends it presses, taps, drags and wheel turns. The router
 * runs in the input phase and keeps the hit, pressed and dragged targets between frames. HitSearch
 * picks the topmost target at a point, and FirstUpward then offers wheel turns and drags to it and
 * its ancestors until one accepts. A press goes to the hit target alone, and becomes a tap on
 * release unless a drag has taken it over.
 */
#include "platform/ui/pointer.h"

#include <optional>
#include <tuple>

#include "platform/base/frame_time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Quindle {
namespace {

bool Covers(const Node& node, Vec2 world, float margin = 0) {
  const Vec2 scale = node.WorldScale();
  // A node scaled to zero covers nothing, and its world points have no inverse to local ones.
  if (scale.x == 0 || scale.y == 0) return false;
  const Rect rect = node.LocalRect();
  return Rect{rect.min - margin, rect.max + margin}.Contains(node.WorldToLocal(world));
}

bool IsMaskedAt(const Node& node, Vec2 world) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const Ref<ClipRect> mask = above->Get<ClipRect>();
    if (mask && mask->Enabled() && !Covers(*above, world)) return true;
    // A node with its own sorting layer is still tested against its own mask, but masks further up
    // no longer apply to it.
    if (above->OwnSortingLayer()) break;
  }
  return false;
}

// Walks the active tree in tree order, and keeps the target under the point that is drawn last.
class HitSearch {
 public:
  // Nothing in `passedThrough` is hit.
  explicit HitSearch(Vec2 world, const Node* passedThrough = nullptr) : m_world(world), m_passedThrough(passedThrough) {
    for (const Node* root : Scenes::Roots()) Visit(*root);
  }

  Ref<PointerTarget> Hit() const { return m_hit; }

 private:
  // Returning early leaves out the node and everything below it. The target is considered after
  // the loop, so a component that returns also discards a target found earlier on the same node.
  void Visit(const Node& node) {
    if (!node.ActiveInHierarchy() || &node == m_passedThrough) return;
    PointerTarget* target = nullptr;
    for (const auto& component : node.Components()) {
      if (const auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && !group->blocksPointer) return;
      if (!component->Enabled()) {
        if (dynamic_cast<Canvas*>(component.get())) return;
      } else if (auto* found = dynamic_cast<PointerTarget*>(component.get()); found && found->blocksPointer) {
        // The last one added wins, so a panel that stops the pointer can be made a button.
        target = found;
      }
    }
    if (target) Consider(*target);
    for (const Node* child : node.Children()) Visit(*child);
  }

  void Consider(PointerTarget& target) {
    const Node& node = target.GetNode();
    if (!Covers(node, m_world, target.hitMargin) || IsMaskedAt(node, m_world)) return;
    // Compared in order: layer, then sorting order, then the smaller depth. On a tie the later
    // target in tree order replaces the earlier one.
    const std::tuple rank(node.SortingLayer(), node.SortingOrder(), -node.Depth());
    if (m_hit && rank < m_rank) return;
    m_hit = target;
    m_rank = rank;
  }

  Vec2 m_world;
  const Node* m_passedThrough;
  Ref<PointerTarget> m_hit;
  std::tuple<Layer, int, float> m_rank;
};

// The first target, from the one hit up the tree, that answers the pointer and passes the test.
Ref<PointerTarget> FirstUpward(const PointerTarget* hit, const std::function<bool(PointerTarget&)>& takes) {
  for (const Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(component.get());
      // The test comes last because it can act: for the wheel it is OnWheel itself, which must not
      // reach a target that is disabled or does not answer.
      if (target && target->ActiveAndEnabled() && target->AnswersPointer() && takes(*target)) return target;
    }
    if (node->OwnSortingLayer()) break;
  }
  return {};
}

// Turns the frame's pointer edges into presses, taps and drags.
class PointerRouter : public Object {
 public:
  PointerRouter() { Engine::On(Phase::Input).Add(*this, &PointerRouter::Route); }

  float dragThreshold = 10;

 private:
  void Route() {
    if (Input::Wheel() != 0) {
      FirstUpward(Pointer::HitTest(Input::PointerPosition()),
                  [](PointerTarget& target) { return target.OnWheel(Input::Wheel()); });
    }
    // A press and release within one frame go through both Press and Release, so a quick tap is
    // not lost. In the frame of the release, Move runs first and delivers the last movement before
    // OnDragEnd.
    if (Input::PointerDown()) {
      Press();
    } else if (Input::PointerHeld() || Input::PointerUp()) {
      Move();
    }
    if (!Input::PointerHeld()) Release();
  }

  void Press() {
    m_lastPixels = Input::PointerPosition();
    m_hit = Pointer::HitTest(m_lastPixels);
    // m_hit stays set even if the target cannot be pressed, so a drag can still start there and go
    // to an ancestor. A target shown a moment ago takes no press until it has settled.
    m_pressed = m_hit && m_hit->AnswersPointer() && m_hit->Settled() ? m_hit : Ref<PointerTarget>();
    if (m_pressed) m_pressed->OnPress(Input::PointerWorldPosition());
  }

  void Move() {
    const Vec2 pixels = Input::PointerPosition();
    const Vec2 point = Camera::ScreenToWorld(pixels);
    const Vec2 movement = point - Camera::ScreenToWorld(m_lastPixels);
    // m_lastPixels stays at the press until a drag begins, so slow movement adds up: at 4 pixels a
    // frame and a threshold of 10, the third frame starts the drag, and its first OnDrag gets all
    // 12.
    if (!m_dragged && glm::distance(pixels, m_lastPixels) > dragThreshold) {
      m_dragged = FirstUpward(m_hit, [movement](PointerTarget& target) { return target.TakesDrag(movement); });
      if (m_dragged) {
        // Taking the press away here means that the release of a drag is never also a tap.
        if (const Ref<PointerTarget> pressed = std::exchange(m_pressed, {})) pressed->OnRelease();
      }
    }
    if (m_dragged && m_dragged->ActiveAndEnabled()) {
      m_lastPixels = pixels;
      m_dragged->OnDrag(point, movement);
    }
  }

  // Runs in each frame without a held pointer, so it must do nothing when nothing is pressed or
  // dragged. Members are emptied before the callbacks, so a target is not told twice.
  void Release() {
    m_hit = {};
    if (const Ref<PointerTarget> dragged = std::exchange(m_dragged, {})) dragged->OnDragEnd();
    const Ref<PointerTarget> pressed = std::exchange(m_pressed, {});
    if (!pressed) return;
    pressed->OnRelease();
    // A button that has squashed away from under a still pointer was tapped all the same.
    const Vec2 pixels = Input::PointerPosition();
    const Ref<PointerTarget> hit = Pointer::HitTest(pixels);
    const bool still = glm::distance(pixels, m_lastPixels) <= dragThreshold;
    const bool onIt =
        hit.Get() == pressed.Get() || (still && Pointer::HitTest(ToCentreOf(*pressed, pixels)) == pressed.Get());
    if (onIt && pressed->AnswersPointer()) pressed->OnTap(Input::PointerWorldPosition());
  }

  static Vec2 ToCentreOf(const PointerTarget& target, Vec2 pixels) {
    // Moves the point 15 percent of the way to the target's centre: from 100 pixels away to 85.
    return Lerp(pixels, Camera::WorldToScreen(target.GetNode().WorldRect().Center()), 0.15f);
  }

  Ref<PointerTarget> m_hit;
  Ref<PointerTarget> m_pressed;
  Ref<PointerTarget> m_dragged;
  // Where the press began, until a drag moves it on.
  Vec2 m_lastPixels{0};
};

}  // namespace

// The first target built creates the router, which subscribes itself to the input phase.
PointerTarget::PointerTarget() { PerLaunch<PointerRouter>(); }

// Starts the settling time anew each time the target is shown, so an override has to call this one
// too.
void PointerTarget::OnEnable() { Resettle(); }

void PointerTarget::Resettle() { m_shownAt = Time::RealNow(); }

bool PointerTarget::Settled() const { return Time::RealNow() - m_shownAt >= SETTLE_SECONDS; }

// Unlike the mask test, this walk goes on to the root, past nodes with their own sorting layer.
bool PointerTarget::AnswersPointer() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

namespace Pointer {

Ref<PointerTarget> HitTest(Vec2 pixels) { return HitSearch(Camera::ScreenToWorld(pixels)).Hit(); }

bool IsOverWidget() { return HitTest(Input::PointerPosition()); }

bool Reaches(const Node& node, Vec2 pixels, const Node* passedThrough) {
  const Vec2 world = Camera::ScreenToWorld(pixels);
  if (!node.ActiveInHierarchy() || IsMaskedAt(node, world)) return false;
  const Ref<PointerTarget> hit = HitSearch(world, passedThrough).Hit();
  // A hit counts as reaching the node if its target holds the node or lies inside it; an unrelated
  // target in front blocks it.
  return !hit || node.IsInside(hit->GetNode()) || hit->GetNode().IsInside(node);
}

float DragThreshold() { return PerLaunch<PointerRouter>().dragThreshold; }
void SetDragThreshold(float pixels) { PerLaunch<PointerRouter>().dragThreshold = pixels; }

}  // namespace Pointer
}  // namespace Quindle
