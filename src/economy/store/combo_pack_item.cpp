/*
 * Shows one store record as a row and hands its purchase to the list that sells it. InitData keeps
 * the record and the list, then UpdateUI draws from the record, so the row's nodes must be set
 * before InitData is called.
 */
#include "economy/store/combo_pack_item.h"

#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/shop_list.h"
#include "platform/kit/kit.h"

namespace Quindle {

void ComboPackItem::InitData(const StoreIAPItem& item, Ref<ShopList> shopRef) {
  iapData = item;
  shop = std::move(shopRef);
  UpdateUI();
}

void ComboPackItem::UpdateUI() {
  packName->SetText(Localized(iapData.TitleStringId));
  popularBanner->SetActive(!iapData.PackTag.empty());
  if (!iapData.PackTag.empty()) Kit::LabelOf(*popularBanner)->SetText(Localized(iapData.PackTag));
  // Clears the old items, since FillPackContents only appends and a second UpdateUI would double
  // them.
  rewardPanel->DestroyChildren();
  FillPackContents(*rewardPanel, iapData.Contents(), coinPile, rewardPanel->Size().x);
  packPriceText->SetText(IAPManager::GetProductPriceString(iapData.ProductIDAndroid, iapData.DefaultPrice));
}

void ComboPackItem::OnPurchase() {
  SoundBase::PlayClick();
  shop->PurchaseIAP(iapData.ProductIDAndroid);
}

// The prefix reaches the free function; without it the name would find this member.
void ComboPackItem::ShowCollectFeedback() { Quindle::ShowCollectFeedback(rewardPanel, iapData.Contents().CoinReward); }

}  // namespace Quindle
