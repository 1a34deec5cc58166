// The packs on sale, combos above coins, as the shop page and the in-level shop both list them.
#pragma once

#include <functional>

#include "core/config/records/store_iap_data.h"
#include "platform/kit/place.h"
#include "platform/ui/scroll_view.h"

namespace Quindle {

class ShopList : public Component {
 public:
  // `celebrate` runs once the pack has been granted; it can outlive the row.
  void PurchaseIAP(const StoreIAPItem& pack, std::function<void()> celebrate);
  void ScrollToCoins();

  // The rows are filled when the list is first shown.
  void OnStart() override;

  Ref<ScrollView> scrollList;
  // The shop page says how a purchase ended; the in-level shop leaves that to the flights.
  bool announcesResults = true;

 private:
  void AddCoinRow(const StoreIAPItem& pack, int index);
};

ShopList& AddShopList(Node& parent, const Kit::Place& place);

}  // namespace Quindle
