// INFINITE_LIVES_REWARD_POPUP: a gift on coming home. Data: [GenericRewardData, banner text]. The reward is granted as
// the popup opens, and flies home on Next.
#pragma once

#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_show.h"
#include "platform/ui/text.h"

namespace Quindle {

class InfiniteLivesRewardPopup : public RewardPopup {
 public:
  void InitData() override;
  void OnNext();

  // The events of its clips.
  void RewardInit() { show->Reveal(); }
  void StayStateComplete();
  void OnExitComplete();

  Ref<RewardShow> show;
  Ref<Text> bannerTxt;
};

void InfiniteLivesRewardLayout(Node& root);

}  // namespace Quindle
