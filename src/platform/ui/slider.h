// A value in a range, shown along a horizontal bar and set by pressing or dragging on it.
#pragma once

#include "platform/base/event.h"
#include "platform/ui/pointer.h"

namespace Quindle {

class Slider : public PointerTarget {
 public:
  // The fill's right anchor and the handle's anchors travel across their parent.
  explicit Slider(Ref<Node> fill);
  void SetHandle(Ref<Node> handle);

  float Value() const { return m_value; }
  // Clamped to the range (0 to 1 unless set). A change raises onValueChanged.
  void SetValue(float value);
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  void SetRange(float min, float max, bool wholeNumbers = false);

  bool AnswersPointer() const override { return interactable && PointerTarget::AnswersPointer(); }
  void OnPress(Vec2 point) override;
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPress(point); }

  bool interactable = true;
  Event<float> onValueChanged;

 private:
  void ShowValue();

  Ref<Node> m_fill;
  Ref<Node> m_handle;
  float m_min = 0;
  float m_max = 1;
  float m_value = 0;
  bool m_wholeNumbers = false;
};

}  // namespace Quindle
