// MULTIPLE_AD_VIEW: plays rewarded videos back to back, and tells its opener how many were watched. A skipped one
// forfeits them all. Data: [count, std::function<void(int)>, std::vector<std::string> placements].
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward_popup.h"
#include "platform/ui/text.h"

namespace Quindle {

class MultipleAdViewPopup : public RewardPopup {
 public:
  void InitData() override;
  void OnPopupOpenComplete() override;

  Ref<Text> progressText;

 private:
  void WatchAd();
  void OnAdAnswer(bool error);
  void WaitForAd();
  void CheckForAds();
  void GiveReward();

  int adsToWatch = 0;
  std::function<void(int)> onReward;
  std::vector<std::string> placements;
  int adsCompleted = 0;
  int timeOutTimer = 0;
};

void MultipleAdViewLayout(Node& root);

}  // namespace Quindle
