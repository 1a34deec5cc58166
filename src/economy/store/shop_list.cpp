/*
 * Lists the packs and follows a purchase from the tap to the celebration. PurchaseIAP gives the
 * manager a callback; the answer goes to PurchaseResult, which picks the feedback by pack type and
 * looks for the row that shows the pack. The grant is made before a success is answered, so what
 * happens here is display, apart from ending the starter pack.
 */
#include "economy/store/shop_list.h"

#include "core/widgets/text_feedback_manager.h"
#include "economy/store/combo_pack_item.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/starter_pack.h"

namespace Quindle {

void ShopList::InitAllPanels() {
  int index = 0;
  for (const StoreIAPItem& pack : IAPManager::PacksOfType(eStoreIAPItemType::COMBO_PACK))
    AddComboPackRow(*this, pack, index++);
  // Restarts so that the coin rows count from 0 for their own pile pictures.
  index = 0;
  for (const StoreIAPItem& pack : IAPManager::PacksOfType(eStoreIAPItemType::COIN_PACK)) AddCoinRow(pack, index++);
}

// Later, since the rows may not exist yet.
void ShopList::ScrollToCoins() {
  CallLater(0, [this] { scrollList->SetVerticalPosition(0); });
}

void ShopList::PurchaseIAP(const std::string& productID) {
  // The callback may outlive the list, so it holds a Ref that it can test and its own copy of
  // announcesResults, instead of reading the member later.
  IAPManager::Instance()->OnPurchaseClicked(
      productID, [list = Ref(this), announces = announcesResults](const std::string& productId, bool successful,
                                                                  PurchaseFailureReason reason) {
        if (list) return list->PurchaseResult(productId, successful, reason);
        // The list has gone meanwhile; the pack has been granted all the same.
        if (!successful) {
          if (announces) ShowFailureFeedback();
          return;
        }
        const auto pack = IAPManager::FindPack(productId);
        if (!pack) return;
        if (announces) ShowToast("strPurchaseSuccessfull");
        // No row is left to animate, so the empty ref makes this just refresh the top bar.
        ShowCollectFeedback({}, 0);
        if (pack->PackType == eStoreIAPItemType::STARTER_PACK) StarterPackPanel::OnExpire();
      });
}

void ShopList::PurchaseResult(const std::string& productId, bool successful, PurchaseFailureReason) {
  if (!successful) {
    if (announcesResults) ShowFailureFeedback();
    return;
  }
  // A product that the store's record does not hold was granted nothing, so there is nothing to celebrate.
  const auto pack = IAPManager::FindPack(productId);
  if (!pack) return;
  if (announcesResults) ShowToast("strPurchaseSuccessfull");
  switch (pack->PackType) {
    case eStoreIAPItemType::STARTER_PACK: return ShowStarterPackFeedback(*pack);
    case eStoreIAPItemType::COMBO_PACK: return ShowComboPackFeedback(*pack);
    case eStoreIAPItemType::COIN_PACK: return ShowCoinPackFeedback(*pack);
    // Other types, such as an offer pack, get no show from this list.
    default: return;
  }
}

void ShopList::ShowCoinPackFeedback(const StoreIAPItem& item) {
  for (const Node* row : coinPacksPanel->Children()) {
    const StoreItemData* marker = row->Get<StoreItemData>();
    if (marker && marker->IapItem.ProductIDAndroid == item.ProductIDAndroid)
      return ShowCollectFeedback(row->Child("Coins"), item.Contents().CoinReward);
  }
  // Reached when no row shows the pack, for example when the rows have not been filled; the top
  // bar must still catch up with the grant.
  ShowCollectFeedback({}, 0);
}

void ShopList::ShowComboPackFeedback(const StoreIAPItem& item) {
  for (const Node* slot : comboPacksPanel->Children()) {
    ComboPackItem* row = slot->Child("Frame").Get<ComboPackItem>();
    if (row && row->IAPData().ProductIDAndroid == item.ProductIDAndroid) return row->ShowCollectFeedback();
  }
  ShowCollectFeedback({}, 0);
}

void ShopList::ShowStarterPackFeedback(const StoreIAPItem&) {
  // An open popup ends the pack itself after its animation; without one, that has to happen here.
  if (starterPackRef) return starterPackRef->ShowCollectFeedback();
  ShowCollectFeedback({}, 0);
  StarterPackPanel::OnExpire();
}

}  // namespace Quindle
