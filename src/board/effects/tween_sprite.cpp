/*
 * Swaps a renderer's sprite, with a fade for a positive period and at once otherwise.
 */
#include "board/effects/tween_sprite.h"

#include "platform/animation/tween.h"

namespace Quindle {

void TweenSprite(SpriteRenderer& sprFrm, Sprite sprTo, float period) {
  if (sprFrm.sprite == sprTo) return;
  if (period > 0) {
    // Copied before the alpha and the sprite change, so it keeps the old picture.
    Node& old = sprFrm.GetNode().CopyLooks(sprFrm.GetNode().Parent());
    Tween::Alpha(old, 0, period).OnComplete([&old] { old.Destroy(); });
    Tween::CancelAll(sprFrm);
    sprFrm.color.a = 0;
    Tween::Tint(sprFrm, sprFrm.color.WithAlpha(1), period);
  }
  sprFrm.sprite = std::move(sprTo);
}

}  // namespace Quindle
