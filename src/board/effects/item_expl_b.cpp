/*
 * Shows the clip player of one colour and, through a delayed Reset, hides it again once its clip
 * has run.
 */
#include "board/effects/item_expl_b.h"

#include "platform/animation/clip_player.h"

namespace Quindle {

void ItemExplB::Reset() {
  bInUse = false;
  StopAllRoutines();
  for (int color = 0; color < std::ssize(itemAnims); ++color) ActivateSpriteRenderers(color, false);
}

void ItemExplB::ActivateSpriteRenderers(int color, bool activate) {
  itemAnims.at(color)->GetNode().SetActive(activate);
}

void ItemExplB::PlayEffect(int color) {
  // With six colours, -1 and 6 end here: no delayed reset would follow, so the effect is freed at
  // once.
  if (color < 0 || color >= std::ssize(itemAnims)) return Reset();
  GetNode().SetActive(true);
  ActivateSpriteRenderers(color, true);
  itemAnims[color]->Play(CLIP_NAME);
  StartRoutine(ResetDelayed(itemAnims[color]->FindClip(CLIP_NAME)->Length()));
}

Routine ItemExplB::ResetDelayed(float delay) {
  co_await Seconds{delay};
  Reset();
}

}  // namespace Quindle
