// BOOST_BUY_POPUP: a pack of one booster for coins, before a level or in one, which it pauses meanwhile.
// Data: [BoostType, the goals popup, the retry popup, an action for after the purchase]; the last three may be none.
#pragma once

#include <optional>

#include "core/config/records/boosters_list.h"
#include "core/popups/base_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class BuyBoosterPopup : public BasePopup {
 public:
  void InitData() override;
  void OnPopupOpenComplete() override;
  void OnClose(Action closed) override;
  void OnActionButton();

  Ref<Text> boosterTitle;
  Ref<Text> boosterDesc;
  Ref<Image> boosterIcon;
  Ref<Text> instance;
  Ref<Text> cost;

 private:
  void SendToShop();

  BoostType boostToBuy = BoostType::Rainbow;
  // What opened it before a level; none in one.
  Ref<BasePopup> goalsPopupRef;
  Ref<BasePopup> retryPopupref;
  Action callback;
  std::optional<BoosterData> boostData;
  bool m_pausedLevel = false;
};

void BuyBoosterLayout(Node& root);

}  // namespace Quindle
