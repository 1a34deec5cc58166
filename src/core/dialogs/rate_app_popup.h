// Asks for a rating in the store, and pays for the first. Any data marks an offer that the game made by itself.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Text;

class RateAppPopup : public BasePopup {
 public:
  void InitData() override;
  void OnRateButton();

  Ref<Text> rewardQtyTxt;
  Ref<Node> rewardedPanel;
  Ref<Node> nonRewardedPanel;

 private:
  bool IsAutomatic() const { return !additionalData.Empty(); }
  void SendSurfacingEvent();
  void SendRateEvent(int rewardCoins);
  void GiveReward();

  int rewardedCoins = 0;
};

}  // namespace Quindle
