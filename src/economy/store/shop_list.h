// The packs on sale, combos above coins, as the shop page and the in-level shop both list them.
#pragma once

#include "core/config/records/store_iap_data.h"
#include "platform/kit/place.h"
#include "platform/ui/scroll_view.h"

namespace Quindle {

class ShopList : public Component {
 public:
  // `rewardPanel` is what the row shows of the pack; a success is celebrated from there.
  void PurchaseIAP(const StoreIAPItem& pack, Ref<Node> rewardPanel);
  void ScrollToCoins();

  // The rows are filled when the list is first shown.
  void OnStart() override;

  Ref<ScrollView> scrollList;
  // The shop page says how a purchase ended; the in-level shop leaves that to the flights.
  bool announcesResults = true;

 private:
  void AddComboRow(const StoreIAPItem& pack, int index);
  void AddCoinRow(const StoreIAPItem& pack, int index);
};

ShopList& AddShopList(Node& parent, const Kit::Place& place);

}  // namespace Quindle
