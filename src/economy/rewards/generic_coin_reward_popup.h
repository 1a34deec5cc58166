// GENERIC_PREMIUM_REWARD: flies coins that the caller has added already to the top bar, then closes.
// Data: [coins, optional heading text].
#pragma once

#include "economy/rewards/reward_popup.h"
#include "platform/ui/text.h"

namespace Quindle {

class GenericCoinRewardPopup : public RewardPopup {
 public:
  void InitData() override;
  void OnPopupOpenComplete() override;
  void CoinsCollected() { ClosePopup(false); }

  Ref<Node> coinObject;
  Ref<Text> coinsValue;
  Ref<Text> headingTxt;

 private:
  int coinsCount = 0;
};

void CoinRewardLayout(Node& root);

}  // namespace Quindle
