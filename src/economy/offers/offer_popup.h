// OFFER_SINGLE_POPUP and OFFER_DOUBLE_POPUP: an offer's packs, on sale until its time is up. The top bar shows above
// it. Data: [OfferConfigData, optional ePlacementForOffer at which it opened by itself].
#pragma once

#include <vector>

#include "core/popups/base_popup.h"
#include "core/timers/count_down_timer.h"
#include "economy/offers/offer_config_data.h"
#include "platform/ui/image.h"

namespace Quindle {

class OfferPopup : public BasePopup {
 public:
  void InitData() override;
  void OnClose(Action callback) override;
  void OnBuyOffer(int index);

  Ref<Text> header;
  Ref<Text> footer;
  Ref<CountDownTimer> timer;
  Ref<Image> bgImage;
  // Each has the children "Banner", "Rewards", "Buy" and "Bought".
  std::vector<Ref<Node>> offerPanels;

 private:
  void UpdateOfferUI(int index);
  void ShowBought(int index, bool bought);
  void OnPackGranted(int index);
  void Report(const char* event, const char* whenManual, std::optional<std::string> bannerText = {}) const;

  OfferConfigData configData;
};

Layout OfferLayout(int packs);

}  // namespace Quindle
