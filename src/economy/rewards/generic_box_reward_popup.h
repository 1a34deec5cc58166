// The bronze, silver and gold chests. Data: [GenericRewardData], which is granted as the popup opens; the rest is a
// show that its clips drive: the chest drops and opens, the items come out, and after a tap they fly home.
#pragma once

#include <string_view>

#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_show.h"

namespace Quindle {

class GenericBoxRewardPopup : public RewardPopup {
 public:
  void InitData() override;
  void OnTap();

  // The events of the chest's clips.
  void SoundBoxOpen();
  void RewardInit() { show->Reveal(); }
  void GotoLoopState();
  void StayStateComplete();
  void CloseRewardPopup() { ClosePopup(true); }

  Ref<RewardShow> show;
  Ref<Node> tapText;
  Ref<Node> tapButton;
};

// Passes the event of a box's own clip on to whoever has asked for it.
class RewardBoxHandler : public Component {
 public:
  void InitRewards() {
    if (InitRewardsCallback) InitRewardsCallback();
  }

  Action InitRewardsCallback;
  Ref<Node> SpawnPoint;
};

// The metal is "bronze", "silver" or "gold".
Layout ChestRewardLayout(std::string_view metal);

}  // namespace Quindle
