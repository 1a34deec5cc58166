// One combo pack's row, on the shop page and in the in-level shop: what the pack holds, its price, and the little show
// once it has been bought.
#pragma once

#include "core/config/records/store_iap_data.h"
#include "platform/ui/text.h"

namespace Quindle {

class ShopList;

class ComboPackItem : public Component {
 public:
  void InitData(const StoreIAPItem& item, Ref<ShopList> shopRef);
  void UpdateUI();
  void OnPurchase();
  // The pack's contents swell away and the top bar catches up.
  void ShowCollectFeedback();
  const StoreIAPItem& IAPData() const { return iapData; }

  // Coins, then the infinite lives, then each booster.
  Ref<Node> rewardPanel;
  Ref<Text> packName;
  Ref<Node> popularBanner;
  Ref<Text> packPriceText;
  // Which of the piles of coins it shows, from 0 to 4.
  int coinPile = 1;

 private:
  StoreIAPItem iapData;
  // The list that sells it, on whichever page.
  Ref<ShopList> shop;
};

// The row, filled, at the end of the list.
ComboPackItem& AddComboPackRow(ShopList& list, const StoreIAPItem& pack, int index);

}  // namespace Quindle
