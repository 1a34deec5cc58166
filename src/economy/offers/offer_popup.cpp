/*
 * Runs one opening of an offer: it fills the popup from the offer in its data, shows the time left
 * in the slot, and takes a purchase from the tap to the "Bought" mark. A tap records what the pack
 * holds, then calls the store, whose answer comes back through a callback. That answer goes to
 * PurchaseResult while the popup lives, and otherwise straight to the slot state. The slot state
 * belongs to the offers manager, so a purchase marked here can expire the offer at once.
 */
#include "economy/offers/offer_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/player/player_session.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/pictures.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/offers/offer_placement_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/top_bar/top_hud_manager.h"
#include "platform/kit/kit.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// The popup title falls back to "Offer"; the footer and the banners pass no fallback and stay
// blank without a row for the language.
std::string InLanguage(const std::vector<LangKeyValue>& texts, std::string fallback = {}) {
  const LangKeyValue* row = LanguageManager::Instance().RowForCurrentLanguage(texts);
  return row ? row->StringList : fallback;
}

bool IsPlayerOffer(const OfferConfigData& offer) { return offer.Type() == eOfferType::PLAYER_SPECIFIC; }

// A bought pack is marked in its slot even when the popup closed during the purchase.
void MarkBought(const OfferConfigData& offer, int index) {
  OffersSaveData& slots = OffersManager::Instance().OffersSaveData();
  // The slot may have been emptied or given to another offer while the store was busy. An index
  // counts packs within one offer, so marking it then would mark a pack of the wrong offer.
  if ((IsPlayerOffer(offer) ? slots.PlayerOfferId : slots.UniversalOfferId) != offer.Id) return;
  IsPlayerOffer(offer) ? slots.IapCompletedOnPlayerOffer(index) : slots.IapCompletedOnUniversalOffer(index);
}

// Above the popup, without its add sign and its tap.
void Lift(Node& panel, bool lifted) {
  panel.SetSortingLayer(lifted ? std::optional(Layer::Popups) : std::nullopt)
      .SetSortingOrder(lifted ? std::optional(1) : std::nullopt);
  if (Button* button = panel.Get<Button>()) button->SetInteractable(!lifted);
  // The add sign is found by position, as the child with index 2, so the order of the panel's
  // children matters.
  panel.Child(2).SetActive(!lifted);
}

}  // namespace

void OfferPopup::InitData() {
  BringLivesPanelFront();
  BringGoldFront();
  configData = additionalData.Get<OfferConfigData>(0);
  saveData = &OffersManager::Instance().OffersSaveData();
  // A second entry in the data is what tells an automatic opening from one the player asked for.
  if (const auto* opened = additionalData.Find<ePlacementForOffer>(1)) {
    isAutoOpened = true;
    placement = *opened;
    // Stamped on opening, so the placement's rest counts from here and not from the close. A
    // manual opening leaves the stamps as they are.
    OfferPlacementManager::OfferShown(configData.Id, placement);
  }
  UpdateUI();
  SurfacingAnalyticsEvent();
}

void OfferPopup::UpdateUI() {
  if (!configData.BgImageUrl.empty()) {
    // If the file gives no picture, the one set by the layout stays.
    if (const Sprite picture = Util::GetSprFromPath(OffersManager::GetBgImagePath(configData.Id)))
      bgImage->SetSprite(picture);
  }
  header->SetLiteral(InLanguage(configData.Title, "Offer"));
  footer->SetLiteral(InLanguage(configData.FooterText));
  UpdateOfferUI(configData.OfferPacks.at(0), *offerPanel1, 0);
  if (configData.OfferPacks.size() > 1 && offerPanel2) UpdateOfferUI(configData.OfferPacks[1], *offerPanel2, 1);

  // The end comes from the slot, not from the offer's EndTime: a player's offer ends a Duration
  // after it was taken, and a universal end has been converted to the local clock that
  // WallClock::Now() gives.
  const auto end = IsPlayerOffer(configData) ? saveData->PlayerOfferEnd() : saveData->UniversalOfferEnd();
  if (!end || WallClock::Now() >= *end) {
    timer->timerTxt->SetLiteral("");
    return ClosePopup(true);
  }
  timer->AddListner([this] { ClosePopup(true); });
  timer->SetTime(*end);
}

void OfferPopup::UpdateOfferUI(const OfferPack& pack, Node& panel, int index) {
  const bool bought = IsPlayerOffer(configData) ? saveData->IsIapCompletedForPlayerOffer(index)
                                                : saveData->IsIapCompletedForUniversalOffer(index);
  for (const char* part : {"Banner", "Rewards", "Buy"}) panel.Child(part).SetActive(!bought);
  panel.Child("Bought").SetActive(bought);
  // The contents of a bought pack are not built at all, since its "Rewards" group is hidden.
  if (bought) return;
  Kit::LabelOf(panel.Child("Banner"))->SetLiteral(InLanguage(pack.BannerText));
  AddPackContents(panel.Child("Rewards"), pack.PackItems, 1 + 2 * index, panel.Child("Rewards").Size().x);
  Kit::LabelOf(panel.Child("Buy"))
      ->SetText(IAPManager::GetProductPriceString(pack.ProductIDAndroid, Localized("strBuy")));
}

// Undoes the two lifts made in InitData; otherwise the panels would stay raised and deaf to taps
// after the popup has gone.
void OfferPopup::OnClose(Action callback) {
  BasePopup::OnClose(std::move(callback));
  BringLivesPanelBack();
  BringGoldBack();
}

void OfferPopup::BringLivesPanelFront() {
  if (TopHudManager* bar = TopHudManager::Instance()) Lift(bar->LivesPanel(), true);
}

void OfferPopup::BringGoldFront() {
  if (TopHudManager* bar = TopHudManager::Instance()) Lift(bar->GemsPanel(), true);
}

void OfferPopup::BringLivesPanelBack() {
  if (TopHudManager* bar = TopHudManager::Instance()) Lift(bar->LivesPanel(), false);
}

void OfferPopup::BringGoldBack() {
  if (TopHudManager* bar = TopHudManager::Instance()) Lift(bar->GemsPanel(), false);
}

void OfferPopup::OnBuyOffer1() {
  // PurchaseIAP reads the pack's contents from itemInPurchase, so this must be set before the
  // call.
  itemInPurchase = configData.OfferPacks.at(0);
  SoundBase::PlayClick();
  PurchaseIAP(itemInPurchase->ProductIDAndroid);
}

void OfferPopup::OnBuyOffer2() {
  // Only the second panel's button leads here, and that panel exists only in the two-pack layout,
  // so index 1 is expected to be present.
  itemInPurchase = configData.OfferPacks.at(1);
  SoundBase::PlayClick();
  PurchaseIAP(itemInPurchase->ProductIDAndroid);
}

void OfferPopup::PurchaseIAP(const std::string& productID) {
  // The record must be written before the store is called, because the grant of a completed
  // purchase reads the pack's contents from it.
  OffersManager::StorePendingPurchase(productID, itemInPurchase->PackItems);
  // The answer may come after the popup is gone. The callback therefore holds a reference that can
  // be tested, and its own copy of the offer, instead of relying on the popup's fields.
  IAPManager::Instance()->OnPurchaseClicked(
      productID, [popup = Ref(this), offer = configData, pack = *itemInPurchase](
                     const std::string& productId, bool successful, PurchaseFailureReason reason) {
        if (popup) return popup->PurchaseResult(productId, successful, reason);
        // The popup closed at the end of the offer's time while the store's sheet was up.
        if (!successful) return ShowFailureFeedback();
        const auto index = std::ranges::find(offer.OfferPacks, productId, &OfferPack::ProductIDAndroid);
        MarkBought(offer, static_cast<int>(index - offer.OfferPacks.begin()));
        ShowCollectFeedback({}, 0);
      });
}

void OfferPopup::PurchaseResult(const std::string& productId, bool successful, PurchaseFailureReason) {
  // The pack was granted from the record of what it holds, which therefore stays until the store confirms the
  // purchase: a purchase that fails here may still complete later, and is then reported here as a success.
  itemInPurchase.reset();
  if (!successful) return ShowFailureFeedback();
  // The pack is found by the product reported, not by the last tap: a late success for the first
  // pack may arrive after the player has tapped the second.
  const auto found = std::ranges::find(configData.OfferPacks, productId, &OfferPack::ProductIDAndroid);
  if (found == configData.OfferPacks.end()) return;
  const OfferPack& pack = *found;
  ShowToast("strPurchaseSuccessfull");
  const int index = static_cast<int>(found - configData.OfferPacks.begin());
  // This may empty the slot. When the second of two packs is bought, the slot has as many
  // purchases as the offer has packs, so it expires and its id is cleared, which the next test
  // looks for.
  MarkBought(configData, index);
  // Nothing is left on sale, so the popup stays until the player closes it. Its timer went with the first purchase
  // after the offer's end, and the other pack may still be bought.
  if ((IsPlayerOffer(configData) ? saveData->PlayerOfferId : saveData->UniversalOfferId) != configData.Id && timer) {
    timer->timerTxt->SetLiteral("");
    timer->GetNode().SetActive(false);
    // With the timer gone, its listener no longer closes the popup when the time runs out.
    timer->DestroyComponent();
  }
  // Index 0 is the first panel and index 1 the second; without a second panel, the first stands
  // in.
  Node& panel = index != 0 && offerPanel2 ? *offerPanel2 : *offerPanel1;
  ShowCollectFeedback(panel.Child("Rewards"), pack.PackItems.CoinReward);
  for (const char* part : {"Banner", "Buy"}) panel.Child(part).SetActive(false);
  // The rewards stay visible but dimmed for the rest of this opening. When the popup is opened
  // again, UpdateOfferUI hides them for a bought pack.
  panel.Child("Rewards").SetAlpha(0.4f);
  panel.Child("Bought").SetActive(true);
  OfferIAPAnalytics(index);
}

void OfferPopup::SurfacingAnalyticsEvent() const {
  AnalyticsParameters parameters{{"offer_id", configData.Id},
                                 {"placement", isAutoOpened ? EnumName(placement) : "MANUAL"}};
  if (const PlayerSession* session = PlayerSession::Instance()) {
    parameters.emplace_back("session_length", EnumName(session->AvgSessionLen()));
    parameters.emplace_back("play_time", EnumName(session->AvgPlaytime()));
  }
  CustomAnalyticsEvent::LogEvent("event_offer_surfaced", parameters);
}

// The banner is reported in English whatever language the player sees, and is empty when the pack
// has no English row. For a manual opening the placement is empty here, while the surfacing event
// says "MANUAL".
void OfferPopup::OfferIAPAnalytics(int index) const {
  std::string banner;
  if (index >= 0 && index < std::ssize(configData.OfferPacks)) {
    const auto& texts = configData.OfferPacks[index].BannerText;
    const auto english = std::ranges::find(texts, "English", &LangKeyValue::Language);
    if (english != texts.end()) banner = english->StringList;
  }
  AnalyticsParameters parameters{
      {"offer_id", configData.Id}, {"placement", isAutoOpened ? EnumName(placement) : ""}, {"banner_text", banner}};
  if (const PlayerSession* session = PlayerSession::Instance()) {
    parameters.emplace_back("session_length", EnumName(session->AvgSessionLen()));
    parameters.emplace_back("play_time", EnumName(session->AvgPlaytime()));
  }
  CustomAnalyticsEvent::LogEvent("event_offer_iap_completed", parameters);
}

}  // namespace Quindle
