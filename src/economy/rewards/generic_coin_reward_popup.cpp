#include "economy/rewards/generic_coin_reward_popup.h"

#include "economy/top_bar/top_hud_manager.h"
#include "platform/data/format.h"

namespace Quindle {

void GenericCoinRewardPopup::InitData() {
  coinsCount = additionalData.Get<int>(0);
  coinsValue->SetText(Format("+{0}", coinsCount));
  headingTxt->SetText(additionalData.GetOr<std::string>(1));
}

void GenericCoinRewardPopup::OnPopupOpenComplete() {
  // Later, because the manager is still in the middle of opening this popup.
  CallLater(0.25f, [this] {
    TopHudManager* bar = TopHudManager::Instance();
    if (!bar) return CoinsCollected();
    bar->PlayCoinsAnimation(*coinObject, BoundTo(*this, [this] { CoinsCollected(); }), coinsCount, &GetNode());
  });
}

}  // namespace Quindle
