/*
 * Turns a press or a drag into a value, and the value into anchors for the fill and the handle.
 * Both ways use the fill's parent as the track, so the fill must have one.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace Quindle {

Slider::Slider(Ref<Node> fill) : m_fill(std::move(fill)) { ShowValue(); }

void Slider::SetHandle(Ref<Node> handle) {
  m_handle = std::move(handle);
  ShowValue();
}

void Slider::SetValue(float value) {
  // Progress towards a target of zero is not a number.
  if (std::isnan(value)) value = m_min;
  value = std::clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
  if (std::exchange(m_value, value) == value) return;
  ShowValue();
  onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  m_min = min;
  m_max = std::max(min, max);
  m_wholeNumbers = wholeNumbers;
  SetValue(m_value);
  // SetValue shows nothing when the value stays the same, yet the fraction depends on the range
  // too.
  ShowValue();
}

void Slider::OnPress(Vec2 point) {
  const Node& track = *m_fill->Parent();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(m_min, m_max, (track.WorldToLocal(point).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() {
  // A value of 30 between 20 and 70 fills 10 / 50 = 0.2 of the track.
  const float fraction = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
  m_fill->SetAnchors({0, 0}, {fraction, 1}).SetActive(fraction > 0);
  if (m_handle) m_handle->SetAnchor({fraction, 0.5f});
}

}  // namespace Quindle
