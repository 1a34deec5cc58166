// What buttons and toggles share: they can be switched off, and they squash under the finger.
#pragma once

#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/ui/pointer.h"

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
  bool m_interactable = true;
};

}  // namespace Quindle
