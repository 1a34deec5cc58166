// How the pointer reaches widgets. Only a PointerTarget is ever hit, over its node's rectangle and within its masks,
// so pictures and texts never swallow a tap. Of several, the one drawn last wins.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

// Points and vectors are in the world. A bare PointerTarget just stops the pointer.
class PointerTarget : public Component {
 public:
  PointerTarget();

  // False when it, or a CanvasGroup above it, is not interactable. It then gets none of the calls below.
  virtual bool AnswersPointer() const;
  // Whether it has been shown long enough to have been aimed at. A press that comes sooner was meant for what was
  // there before, as when a popup opens under a finger already on its way: it stops there and presses nothing.
  bool Settled() const;
  static constexpr float SETTLE_SECONDS = 0.5f;

  virtual void OnPress(Vec2 /*point*/) {}
  // The press is over: the pointer went up, or a drag took it away.
  virtual void OnRelease() {}
  // After OnRelease, when the pointer went up on this target.
  virtual void OnTap(Vec2 /*point*/) {}

  // A drag, and a turn of the wheel, go to the first target that takes them, from the one hit upward.
  virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  virtual void OnDragEnd() {}
  virtual bool OnWheel(float /*notches*/) { return false; }

  // False: it is never hit.
  bool blocksPointer = true;
  // How far beyond the rectangle it is still hit, in the node's units.
  float hitMargin = 0;

 protected:
  // An override calls this too.
  void OnEnable() override;
  // It has come back to life where it stands, which is to the eye as if it had just appeared.
  void Resettle();

 private:
  // Real time, which a pause does not stop, as the player's eye goes on too.
  double m_shownAt = 0;
};

namespace Pointer {

// The target in front at a point of the screen, or none.
Ref<PointerTarget> HitTest(Vec2 pixels);
// Whether a widget lies under the pointer, so that the board should leave it alone.
bool IsOverWidget();
// Whether a tap at that point of the screen gets to the node: it is not masked there, and no target covers it but
// one above or below it in the tree. A tap passes through `passedThrough` and everything under it, as through an
// overlay that is not there.
bool Reaches(const Node& node, Vec2 pixels, const Node* passedThrough = nullptr);

// How far, in screen pixels, a press moves before it becomes a drag.
float DragThreshold();
void SetDragThreshold(float pixels);

}  // namespace Pointer
}  // namespace Quindle
