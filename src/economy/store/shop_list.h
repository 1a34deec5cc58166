// The packs on sale, combos above coins, as the shop page and the in-level shop both list them. It starts their
// purchases, and celebrates each granted pack from the row that shows it; the starter pack's popup buys through it too.
#pragma once

#include "core/config/records/store_iap_data.h"
#include "platform/kit/place.h"
#include "platform/outside/store.h"
#include "platform/ui/scroll_view.h"

namespace Quindle {

class StarterPackPopup;

// Marks a coin pack's row with its pack, so that the row can be found by the product's id.
class StoreItemData : public Component {
 public:
  StoreIAPItem IapItem;
};

class ShopList : public Component {
 public:
  // Fills the rows; when the list is first shown.
  void InitAllPanels();
  void PurchaseIAP(const std::string& productID);
  void PurchaseResult(const std::string& productId, bool successful, PurchaseFailureReason reason);
  void ShowCoinPackFeedback(const StoreIAPItem& item);
  void ShowComboPackFeedback(const StoreIAPItem& item);
  void ShowStarterPackFeedback(const StoreIAPItem& item);
  void ScrollToCoins();

  void OnStart() override { InitAllPanels(); }

  Ref<ScrollView> scrollList;
  Ref<Node> comboPacksPanel;
  Ref<Node> coinPacksPanel;
  // The starter pack's popup, while it is open.
  Ref<StarterPackPopup> starterPackRef;
  // The shop page says how a purchase ended; the in-level shop leaves that to the flights.
  bool announcesResults = true;

 private:
  void AddCoinRow(const StoreIAPItem& pack, int index);
};

ShopList& AddShopList(Node& parent, const Kit::Place& place);

}  // namespace Quindle
