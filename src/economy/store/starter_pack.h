// The one-time pack that goes on sale when the tutorial ends: its popup, and the home icon's logic.
#pragma once

#include <optional>

#include "core/config/records/store_iap_data.h"
#include "core/popups/base_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {

// None while it is not on sale; 0 or less once its time is up and until that has been shown.
std::optional<std::int64_t> StarterPackSecondsLeft();

// Shows its icon, with the time left, for as long as the pack is on sale.
class StarterPackPanel : public Component {
 public:
  void OnClick();
  void SecondsUpdate();
  void OnStart() override;

  Ref<Node> mainPanel;
  Ref<Text> eventText;

 private:
  bool isExpired = false;
};

// STARTER_PACK_POPUP. It takes no data. Opened after the pack's time, it says so and ends the sale.
class StarterPackPopup : public BasePopup {
 public:
  void InitData() override;
  void UpdateTime();
  void OnBuyPack();

  std::optional<StoreIAPItem> iapData;
  Ref<Text> timerText;
  Ref<Node> rewardPanel;
  Ref<Button> buyBttn;
};

void StarterPackLayout(Node& root);

}  // namespace Quindle
