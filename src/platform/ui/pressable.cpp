#include "platform/ui/pressable.h"

#include <algorithm>

#include "platform/ui/scale_overlay.h"

namespace Quindle {
namespace {

// A long row gives way by a few pixels, a small button by a share of its size.
constexpr float DEEPEST_SQUASH = 0.1f;
constexpr float SQUASH_LENGTH = 36;

}  // namespace

void Pressable::SetInteractable(bool interactable) {
  if (std::exchange(m_interactable, interactable) == interactable) return;
  if (interactable) Resettle();
  onInteractableChanged.Raise(interactable);
}

void Pressable::OnPress(Vec2) {
  if (!squashes) return;
  const Vec2 size = GetNode().Size();
  const float depth = std::min(DEEPEST_SQUASH, SQUASH_LENGTH / std::max({size.x, size.y, 1.f}));
  ScaleOverlay::On(GetNode()).EaseTo(ScaleOverlay::Squash, 1 - depth, 0.07f, Ease::OutCubic);
}

void Pressable::OnRelease() {
  if (squashes) ScaleOverlay::On(GetNode()).EaseTo(ScaleOverlay::Squash, 1, 0.4f, Ease::OutElastic);
}

void Pressable::OnTap(Vec2) {
  onTapped.Raise();
  Activate();
}

}  // namespace Quindle
