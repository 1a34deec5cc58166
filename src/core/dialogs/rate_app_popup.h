// Asks for a rating in the store, and pays for the first. Any data marks an offer that the game made by itself.
#pragma once

#include <vector>

#include "core/popups/base_popup.h"

namespace Quindle {

class Image;
class Text;

class RateAppPopup : public BasePopup {
 public:
  void InitData() override;
  void OnRateButton();
  // Lights the stars up to the tapped one and dims the rest; all are lit until one is tapped.
  void OnStar(int rating);

  Ref<Text> rewardQtyTxt;
  Ref<Node> rewardedPanel;
  Ref<Node> nonRewardedPanel;
  // From the first.
  std::vector<Ref<Image>> stars;

 private:
  bool IsAutomatic() const { return !additionalData.Empty(); }
  void SendSurfacingEvent();
  void SendRateEvent(int rewardCoins);
  void GiveReward();

  int rewardedCoins = 0;
};

}  // namespace Quindle
