/*
 * Grants the gift on opening, then lets the Start clip reveal it and the Exit clip send it home;
 * the popup closes once the last item has landed.
 */
#include "economy/rewards/infinite_lives_reward_popup.h"

#include "core/sound/sound_base.h"
#include "core/util/utility.h"
#include "platform/animation/animator.h"

namespace Quindle {

void InfiniteLivesRewardPopup::InitData() {
  const auto rewardData = additionalData.Get<GenericRewardData>(0);
  bannerTxt->SetText(additionalData.Get<std::string>(1));
  GrantQuietly(rewardData);

  std::vector<RewardItem> items = ItemsOf(rewardData);
  for (RewardItem& item : items) {
    // Replaces the rounded time that ItemsOf writes with FormatTime's text for the same seconds.
    if (item.kind == RewardItem::Kind::InfiniteLives) item.text = Utility::FormatTime(item.amount);
  }
  show->SetItems(std::move(items));
  GetNode().Get<Animator>()->SetTrigger("Start");
  SoundBase::PlayOneShot(SoundBase::Clips().StarBoxRewardBg);
}

void InfiniteLivesRewardPopup::OnNext() { GetNode().Get<Animator>()->SetTrigger("Exit"); }

void InfiniteLivesRewardPopup::StayStateComplete() {
  show->Collect([this] { OnExitComplete(); });
}

void InfiniteLivesRewardPopup::OnExitComplete() {
  Log::Info("OnExitComplete");
  ClosePopup(true);
}

}  // namespace Quindle
