// The one-time pack that goes on sale when the tutorial ends, for the store record's StarterPackDuration: the home
// page's countdown icon, and its popup.
#pragma once

#include <optional>

#include "core/config/records/store_iap_data.h"
#include "core/popups/base_popup.h"
#include "platform/scene/singleton.h"
#include "platform/time/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {

// None while it is not on sale; 0 or less once its time is up and until that has been shown.
std::optional<std::int64_t> StarterPackSecondsLeft();

// The home page's icon, with the time left for as long as the pack is on sale. At its end it opens the popup once,
// which then ends the pack.
class StarterPackPanel : public Singleton<StarterPackPanel> {
 public:
  bool IsExpired() const { return isExpired; }
  const Ref<Text>& TimerText() const { return eventText; }
  const Ref<Node>& MainPanel() const { return mainPanel; }

  // Removes the panel unless the pack is on sale or may still begin; true when it did.
  bool CheckAndDestroy();
  void ShowPanel(bool forceShowPopup);
  void OnClick();
  void SecondsUpdate();
  // Ends the pack and removes the panel.
  static void OnExpire();

  void OnCreate() override { TakeOverInstance(); }
  void OnStart() override;

  Ref<Node> mainPanel;
  Ref<Text> eventText;

 private:
  // False once the end has come.
  bool ShowTimeLeft();

  DateTime timeToExpire;
  bool isExpired = false;
  float timePeriod = 0;
};

// STARTER_PACK_POPUP. It takes no data. Opened after the pack's time, it says so and ends the sale.
class StarterPackPopup : public BasePopup {
 public:
  void InitData() override;
  void UpdateTime();
  void OnBuyPack();
  // After the pack has been bought: the rewards swell away, and the sale ends.
  void ShowCollectFeedback();
  void OnPopupOpenComplete() override;
  void OnPopupCloseComplete() override;

  Ref<Text> tag;
  Ref<Text> title;
  Ref<Text> value;
  Ref<Text> timerText;
  Ref<Node> coinPanel;
  // Its first child is the template of a booster.
  Ref<Node> otherRewards;
  Ref<Node> rewardPanel;
  Ref<Button> buyBttn;
  Ref<Node> timerObj;
  Ref<Node> expireObj;
  std::optional<StoreIAPItem> iapData;

 private:
  Routine FeedBack();
};

void StarterPackLayout(Node& root);

}  // namespace Quindle
