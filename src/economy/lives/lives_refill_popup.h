// LIVES_REFILL: all lives for coins, or one for an ad. It takes no data, and follows the lives while it is open.
#pragma once

#include "core/popups/base_popup.h"
#include "platform/ui/text.h"

namespace Quindle {

class LivesRefillPopup : public BasePopup {
 public:
  void InitData() override;
  void OnStart() override;
  void OnClose(Action callback) override;

  void UpdateUI();
  void OnRefill();
  void OnAdButton();

  Ref<Text> refillValue;
  Ref<Text> LiveCount;
  Ref<Text> LiveTimer;
  Ref<Node> AdsButton;
  Ref<Node> AdsDetails;

 private:
  void OpenShop();
};

void LivesRefillLayout(Node& root);

}  // namespace Quindle
