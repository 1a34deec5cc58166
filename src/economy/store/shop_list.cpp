#include "economy/store/shop_list.h"

#include "core/widgets/text_feedback_manager.h"
#include "economy/store/combo_pack_item.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"

namespace Quindle {

void ShopList::OnStart() {
  int index = 0;
  for (const StoreIAPItem& pack : IAPManager::PacksOfType(eStoreIAPItemType::COMBO_PACK))
    AddComboPackRow(*this, pack, index++);
  index = 0;
  for (const StoreIAPItem& pack : IAPManager::PacksOfType(eStoreIAPItemType::COIN_PACK)) AddCoinRow(pack, index++);
}

// Later, since the rows may not exist yet.
void ShopList::ScrollToCoins() {
  CallLater(0, [this] { scrollList->SetVerticalPosition(0); });
}

void ShopList::PurchaseIAP(const StoreIAPItem& pack, std::function<void()> celebrate) {
  IAPManager::Instance()->OnPurchaseClicked(
      pack.ProductIDAndroid, [announces = announcesResults, celebrate = std::move(celebrate)](
                                 const std::string&, bool successful, PurchaseFailureReason) {
        if (announces) successful ? ShowToast("strPurchaseSuccessfull") : ShowFailureFeedback();
        if (successful) celebrate();
      });
}

}  // namespace Quindle
