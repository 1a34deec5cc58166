#include "platform/ui/pressable.h"

#include <algorithm>

namespace Quindle {
namespace {

// A long row gives way by a few pixels, a small button by a share of its size.
constexpr float DEEPEST_SQUASH = 0.1f;
constexpr float SQUASH_LENGTH = 36;

}  // namespace

void Pressable::SetInteractable(bool interactable) {
  if (std::exchange(m_interactable, interactable) != interactable) onInteractableChanged.Raise(interactable);
}

void Pressable::OnPress(Vec2) {
  if (!squashes) return;
  const Vec2 size = GetNode().Size();
  SquashTo(1 - std::min(DEEPEST_SQUASH, SQUASH_LENGTH / std::max({size.x, size.y, 1.f})), 0.07f, Ease::OutCubic);
}

void Pressable::OnRelease() {
  if (squashes) SquashTo(1, 0.4f, Ease::OutElastic);
}

void Pressable::OnTap(Vec2) {
  onTapped.Raise();
  Activate();
}

void Pressable::SquashTo(float factor, float seconds, Ease ease) {
  m_squashing.Cancel();
  m_squashing =
      Tween::Value(*this, m_squash.Factor(), factor, seconds, [this](float value) { m_squash.Apply(GetNode(), value); })
          .SetEase(ease)
          .SetClock(Clock::Real);
}

}  // namespace Quindle
