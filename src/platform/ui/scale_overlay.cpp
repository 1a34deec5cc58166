/*
 * Multiplies the node's base scale by one factor for each cause, which a tween may drive.
 */
#include "platform/ui/scale_overlay.h"

namespace Quindle {

void ScaleOverlay::Set(Cause cause, float factor) {
  // A scale other than the one last applied came from elsewhere, so it is the new base.
  if (GetNode().LocalScale() != m_applied) m_base = GetNode().LocalScale();
  m_factors[cause] = factor;
  m_applied = m_base;
  for (const float each : m_factors) m_applied *= each;
  GetNode().SetLocalScale(m_applied);
}

void ScaleOverlay::EaseTo(Cause cause, float factor, float seconds, Ease ease) {
  m_tweens[cause].Cancel();
  const auto set = [this, cause](float value) { Set(cause, value); };
  m_tweens[cause] = Tween::Value(*this, m_factors[cause], factor, seconds, set).SetEase(ease).SetClock(Clock::Real);
}

}  // namespace Quindle
