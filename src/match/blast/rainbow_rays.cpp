/*
 * Sends a ray from a rainbow to each matching piece and bursts them together. Detonate picks the
 * colour, DestroyColor starts one Ray routine per target, and the counter on the rainbow ties
 * them: each ray lowers it after its glow, and both the rays and Detonate wait for zero before the
 * final bursts.
 */
#include "match/blast/rainbow_rays.h"

#include "board/cells/square.h"
#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "match/generation/game_field_anim.h"
#include "match/match_engine.h"
#include "platform/animation/tween.h"

namespace Quindle {

Routine RainbowRays::Detonate(Ref<Item> rainbow) {
  co_await NextFrame{};
  rainbow->GetNode().SetSorting(effectRainbow_rainbowSortingLayer, effectRainbow_rainbowSortingOrder);
  const Ref<Item> partner = std::exchange(rainbow->DestroyColor_ItemSwapped, nullptr);
  const ItemsTypes toType = partner ? partner->currentType : ItemsTypes::NONE;
  // A plain partner gives its own colour. With a powerup partner, or none, the commonest colour is
  // used, and a powerup's type is passed on so that the targets become powerups too.
  DestroyColor(*rainbow, partner && toType == ItemsTypes::NONE ? partner->COLOR : m_engine.refill.GetMostCommonColor(),
               toType);

  ShowEffect(prefabEffectRainbow_rainbowGlow, rainbow->GetNode().Position(), rainbow->rainbowGlowDuration);
  rainbow->PlayDestroyAnimation("bomb");
  co_await Seconds{rainbow->rainbowGlowDuration};
  while (rainbow->nDestroyColorRays > 0) co_await NextFrame{};
  co_await NextFrame{};

  // If a ray has already destroyed the partner, this request is refused.
  if (partner) partner->DestroyItem();
  SoundBase::PlayOneShot(effectRainbow_sndExp);
  ShowEffect(prefabEffectRainbow, rainbow->GetNode().Position());
  m_engine.fieldAnim.ShakeGrid(ItemsTypes::RAINBOW);
  co_await Seconds{delayEffectRainbow};
}

void RainbowRays::DestroyColor(Item& rainbow, int color, ItemsTypes toType) {
  rainbow.nDestroyColorRays = 0;
  for (const Ref<Item>& piece : m_engine.queries.GetItems()) {
    // A piece that is about to become a powerup is no longer plain.
    if (piece->Destroying() || !piece->MatchesColor(color) || piece->nextType != ItemsTypes::NONE) continue;
    // The counter serves as the ray's index and is raised before any ray can lower it, as each one
    // waits first.
    piece->StartRoutine(Ray(rainbow, piece, rainbow.nDestroyColorRays++, toType));
  }
  // With 0.2, 0.3 and 0.5 for the fixed parts and 0.1 between rays, five targets give 1.5 s.
  rainbow.rainbowGlowDuration = effectRainbow_expDelay + effectRainbow_itemGlowTime + effectRainbow_rayTime +
                                effectRainbow_timeBetwRays * rainbow.nDestroyColorRays;
  SoundBase::PlayLoop(effectRainbow_sndLoop, rainbow.rainbowGlowDuration);
}

Routine RainbowRays::Ray(Ref<Item> rainbow, Ref<Item> target, int index, ItemsTypes toType) {
  // Claims the piece so that other blasts are refused while the ray is under way. The flag must be
  // cleared again before DestroyItem below, which would otherwise refuse as well.
  target->SetDestroying(true);
  co_await NextFrame{};
  co_await Seconds{effectRainbow_timeBetwRays * index};

  const Vec2 from = rainbow->square->Position();
  const Vec2 way = target->square->Position() - from;
  Node& ray = ShowEffect(prefabEffectRainbow_ray, from, effectRainbow_rayTime + effectRainbow_rayHitDisapearDelay);
  ray.SetLocalRotation(AngleOf(way)).SetLocalScale({0, 1});
  Tween::Scale(ray, {glm::length(way), 1}, effectRainbow_rayTime);
  SoundBase::PlayOneShot(effectRainbow_sndRay, 1);
  co_await Seconds{effectRainbow_rayTime};

  if (toType != ItemsTypes::NONE) Convert(*target, toType);
  const Ref<Node> glow = ShowEffect(prefabEffectRainbow_itemGlow, target->square->Position(), 0);
  co_await Seconds{effectRainbow_itemGlowTime};
  --rainbow->nDestroyColorRays;
  // The last ray waits a frame too, so that all burst together.
  do {
    co_await NextFrame{};
  } while (rainbow && rainbow->nDestroyColorRays > 0);

  glow->Destroy();
  SoundBase::PlayOneShot(effectRainbow_sndItemExp, 1);
  ShowEffect(prefabEffectRainbow_itemExp, target->square->Position());
  target->SetDestroying(false);
  target->DestroyItem({.showScore = true});
}

void RainbowRays::Convert(Item& target, ItemsTypes toType) {
  // Checked while the piece still has its old type, before it turns into a powerup.
  m_engine.targets.CheckCollectedTarget(target);
  target.RendererEnable(true);
  if (Item::IsTypeStrippedPowerup(toType)) {
    // Each target draws its own direction, whichever way the partner's stripe ran.
    toType = Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
  }
  target.nextType = toType;
  target.ChangeType(true, true);
}

}  // namespace Quindle
