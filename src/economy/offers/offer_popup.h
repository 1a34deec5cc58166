// OFFER_SINGLE_POPUP and OFFER_DOUBLE_POPUP: an offer's packs, on sale until its time is up. The top bar's lives and
// coins show above it. Data: [OfferConfigData, optional ePlacementForOffer at which it opened by itself].
#pragma once

#include <optional>

#include "core/popups/base_popup.h"
#include "core/timers/count_down_timer.h"
#include "core/vocabulary/placement_for_offer.h"
#include "economy/offers/offers_save_data.h"
#include "platform/outside/store.h"
#include "platform/ui/image.h"

namespace Quindle {

class OfferPopup : public BasePopup {
 public:
  void InitData() override;
  void OnClose(Action callback) override;
  void OnBuyOffer1();
  void OnBuyOffer2();
  void PurchaseIAP(const std::string& productID);
  void PurchaseResult(const std::string& productId, bool successful, PurchaseFailureReason reason);

  Ref<Text> header;
  Ref<Text> footer;
  Ref<CountDownTimer> timer;
  Ref<Image> bgImage;
  // Each has the children "Banner", "Rewards", "Buy" and "Bought". The second is only in the two-pack popup.
  Ref<Node> offerPanel1;
  Ref<Node> offerPanel2;

 private:
  void UpdateUI();
  void UpdateOfferUI(const OfferPack& pack, Node& panel, int index);
  void SurfacingAnalyticsEvent() const;
  void OfferIAPAnalytics(int index) const;
  void BringLivesPanelFront();
  void BringGoldFront();
  void BringLivesPanelBack();
  void BringGoldBack();

  OfferConfigData configData;
  // The offers service's one slot state, which outlives every popup.
  OffersSaveData* saveData = nullptr;
  std::optional<OfferPack> itemInPurchase;
  bool isAutoOpened = false;
  ePlacementForOffer placement{};
};

Layout OfferLayout(int packs);

}  // namespace Quindle
