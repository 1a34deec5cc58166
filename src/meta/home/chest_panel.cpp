/*
 * Drives the panel's bar, badge and chest animations from the numbers it is given.
 */
#include "meta/home/chest_panel.h"

#include "core/texts/language_manager.h"
#include "meta/shell/count_badge.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/slider.h"

namespace Quindle {

void ChestPanel::ShowProgress(int progress, int goal) {
  const Node& bar = GetNode().Child("StarProgress");
  // The cast keeps the fraction, so 3 of 20 gives 0.15; a goal of 0 leaves the bar empty.
  bar.Get<Slider>()->SetValue(goal > 0 ? static_cast<float>(progress) / goal : 0);
  bar.GetInChildren<Text>()->SetText(Localized(m_textId, progress, goal));
}

void ChestPanel::ShowWaiting(int count) {
  ShowCount(GetNode().Child("Count"), count);
  const bool waiting = count > 0;
  // Only a change restarts the clip: going from 2 chests to 1 lets the wobble run on.
  if (std::exchange(m_waiting, waiting) != waiting) Wobble();
}

void ChestPanel::React() { GetNode().Get<Animator>()->SetTrigger("StarCollected"); }

void ChestPanel::Wobble() { GetNode().Get<ClipPlayer>()->Play(m_waiting ? "StarBoxWobble" : "Rest"); }

}  // namespace Quindle
