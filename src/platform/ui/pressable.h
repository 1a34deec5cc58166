// What buttons and toggles share: they can be switched off, and they squash under the finger.
#pragma once

#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scale_overlay.h"

namespace Quindle {

class Pressable : public PointerTarget {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);

  bool AnswersPointer() const override { return m_interactable && PointerTarget::AnswersPointer(); }
  void OnPress(Vec2 point) override;
  void OnRelease() override;
  void OnTap(Vec2 point) override;

  bool squashes = true;
  // The player's own tap, before it takes effect.
  Event<> onTapped;
  Event<bool> onInteractableChanged;

 protected:
  virtual void Activate() = 0;

 private:
  void SquashTo(float factor, float seconds, Ease ease);

  bool m_interactable = true;
  ScaleOverlay m_squash;
  Tween m_squashing;
};

}  // namespace Quindle
