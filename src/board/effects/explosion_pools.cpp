/*
 * Creates a fixed number of explosion effects in advance and lends out idle ones. Build fills only
 * one of the two pools, so the getter of the other returns none. A getter also returns none when
 * all its effects are busy, and callers have to expect that.
 */
#include "board/effects/explosion_pools.h"

#include "board/effects/item_expl_b.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

Routine HideDelayed(Ref<SpriteRenderer> sprite) {
  constexpr int NO_COLOR = 10;
  co_await Seconds{1};
  Animator& animator = *sprite->GetNode().Get<Animator>();
  animator.SetTrigger("stop");
  animator.SetInteger("color", NO_COLOR);
  // Being disabled is what marks the sprite as idle for GetExplFromPool.
  sprite->SetEnabled(false);
}

}  // namespace

void ExplosionPools::Build(Node& host, bool bUsingItemExplB) {
  Node& pool = host.AddChild("ExplosionPool");
  for (int i = 0; i < POOL_SIZE; ++i) {
    if (bUsingItemExplB) {
      itemExplBPool.push_back(Instantiate("Prefabs/Effects/ItemExplB", &pool).Get<ItemExplB>());
    } else {
      itemExplPool.push_back(Instantiate("Prefabs/Effects/ItemExpl", &pool).Get<SpriteRenderer>());
    }
  }
}

Ref<ItemExplB> ExplosionPools::GetExplBFromPool() {
  for (const Ref<ItemExplB>& effect : itemExplBPool) {
    if (!std::exchange(effect->bInUse, true)) return effect;
  }
  return nullptr;
}

Ref<SpriteRenderer> ExplosionPools::GetExplFromPool() {
  for (const Ref<SpriteRenderer>& sprite : itemExplPool) {
    if (sprite->Enabled()) continue;
    sprite->SetEnabled(true);
    // A hide left over from an earlier use would switch the sprite off too soon: one started 0.4
    // seconds ago would end the new effect after 0.6.
    sprite->StopAllRoutines();
    sprite->StartRoutine(HideDelayed(sprite));
    return sprite;
  }
  return nullptr;
}

}  // namespace Quindle
