/*
 * Grants the reward before showing it, then lets triggers and clip events call each other in turn:
 * OnTap starts BannerExit, whose end calls StayStateComplete, and the landing of the last item
 * sets off Exit.
 */
#include "economy/rewards/generic_box_reward_popup.h"

#include "core/sound/sound_base.h"
#include "platform/animation/animator.h"

namespace Quindle {

void GenericBoxRewardPopup::InitData() {
  const auto rewardData = additionalData.Get<GenericRewardData>(0);
  GrantQuietly(rewardData);
  show->SetItems(ItemsOf(rewardData));
  SoundBase::PlayOneShot(SoundBase::Clips().StarBoxRewardBg);
}

void GenericBoxRewardPopup::SoundBoxOpen() { SoundBase::PlayOneShot(SoundBase::Clips().giftBoxOpen); }

void GenericBoxRewardPopup::GotoLoopState() { GetNode().Get<Animator>()->SetTrigger("StartComplete"); }

void GenericBoxRewardPopup::OnTap() {
  // Hidden at once, so that a second tap does not set the trigger again.
  tapText->SetActive(false);
  tapButton->SetActive(false);
  GetNode().Get<Animator>()->SetTrigger("BannerExit");
}

void GenericBoxRewardPopup::StayStateComplete() {
  show->Collect([this] { GetNode().Get<Animator>()->SetTrigger("Exit"); });
}

}  // namespace Quindle
