/*
 * Evaluate finds the two keys around a time and blends their values as the tangents ask; SlopeAt
 * supplies the slopes for the smooth kind.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace Quindle {

Curve& Curve::AddKey(float time, float value) {
  // A key at a time already present goes after it, making a jump: from that instant the later
  // value counts.
  m_keys.insert(std::ranges::upper_bound(m_keys, time, {}, &Key::time), {time, value});
  return *this;
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  if (time >= m_keys.back().time) return m_keys.back().value;
  if (time < m_keys.front().time) return m_keys.front().value;

  // The checks above ensure that a later key exists. Keys at the same instant are passed over, so
  // from.time <= time < to.time and the span below is never zero.
  std::size_t next = 1;
  while (m_keys[next].time <= time) ++next;
  const Key from = m_keys[next - 1], to = m_keys[next];
  if (m_tangents == Tangents::Step) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (m_tangents == Tangents::Linear) return std::lerp(from.value, to.value, t);

  // A cubic Hermite segment.
  const float u = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
  if (m_tangents == Tangents::Flat || key == 0 || key + 1 == m_keys.size()) return 0;
  const auto secant = [this](std::size_t from) {
    const float span = m_keys[from + 1].time - m_keys[from].time;
    return span > 0 ? (m_keys[from + 1].value - m_keys[from].value) / span : 0;
  };
  // Secants of 1 and 3 give a slope of 1.5; opposite signs or a flat side give 0.
  const float before = secant(key - 1), after = secant(key);
  // The harmonic mean is small enough never to overshoot a neighbouring key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Quindle
