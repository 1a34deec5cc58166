#include "economy/offers/offer_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/player/player_session.h"
#include "core/texts/language_manager.h"
#include "core/util/pictures.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/top_bar/top_hud_manager.h"
#include "platform/kit/kit.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

std::string InLanguage(const std::vector<LangKeyValue>& texts, std::string fallback = {}) {
  const LangKeyValue* row = LanguageManager::Instance().RowForCurrentLanguage(texts);
  return row ? row->StringList : fallback;
}

void LiftTopBar(bool lifted) {
  TopHudManager* bar = TopHudManager::Instance();
  if (!bar) return;
  bar->GetNode().SetSorting(lifted ? Layer::Popups : Layer::Hud, lifted ? 1 : 0);
  bar->ShowAddSigns(!lifted);
}

}  // namespace

void OfferPopup::InitData() {
  configData = additionalData.Get<OfferConfigData>(0);
  LiftTopBar(true);
  if (const Sprite picture = Util::GetSprFromPath(OffersManager::GetBgImagePath(configData.Id)))
    bgImage->SetSprite(picture);
  header->SetLiteral(InLanguage(configData.Title, "Offer"));
  footer->SetLiteral(InLanguage(configData.FooterText));
  for (int index = 0; index < std::min(std::ssize(offerPanels), std::ssize(configData.OfferPacks)); ++index)
    UpdateOfferUI(index);
  Report("event_offer_surfaced", "MANUAL");

  const auto end = OffersManager::Instance().OfferEnd(configData.Type());
  if (WallClock::Now() >= end) return ClosePopup(true);
  timer->AddListner([this] { ClosePopup(true); });
  timer->SetTime(*end);
}

void OfferPopup::OnClose(Action callback) {
  LiftTopBar(false);
  BasePopup::OnClose(std::move(callback));
}

void OfferPopup::UpdateOfferUI(int index) {
  const OfferPack& pack = configData.OfferPacks[index];
  const Node& panel = *offerPanels[index];
  Kit::LabelOf(panel.Child("Banner"))->SetLiteral(InLanguage(pack.BannerText));
  AddPackContents(panel.Child("Rewards"), pack.PackItems, 1 + 2 * index, panel.Child("Rewards").Size().x);
  Kit::LabelOf(panel.Child("Buy"))
      ->SetText(IAPManager::GetProductPriceString(pack.ProductIDAndroid, Localized("strBuy")));
  ShowBought(index, OffersManager::Instance().IsIapCompleted(configData.Type(), index));
}

void OfferPopup::ShowBought(int index, bool bought) {
  for (const char* part : {"Banner", "Buy"}) offerPanels[index]->Child(part).SetActive(!bought);
  offerPanels[index]->Child("Rewards").SetAlpha(bought ? 0.4f : 1);
  offerPanels[index]->Child("Bought").SetActive(bought);
}

void OfferPopup::OnBuyOffer(int index) {
  const OfferPack& pack = configData.OfferPacks.at(index);
  OffersManager::StorePendingPurchase(pack.ProductIDAndroid, pack.PackItems);
  IAPManager::Instance()->OnPurchaseClicked(pack.ProductIDAndroid,
                                            [popup = Ref(this), offer = configData, index](bool successful) {
                                              if (!successful) return ShowFailureFeedback();
                                              ShowToast("strPurchaseSuccessfull");
                                              OffersManager::Instance().IapCompleted(offer, index);
                                              popup ? popup->OnPackGranted(index) : ShowCollectFeedback({}, 0);
                                            });
}

void OfferPopup::OnPackGranted(int index) {
  const OfferPack& pack = configData.OfferPacks[index];
  ShowCollectFeedback(offerPanels[index]->Child("Rewards"), pack.PackItems.CoinReward);
  ShowBought(index, true);
  if (!OffersManager::Instance().OfferIn(configData.Type())) timer->GetNode().SetActive(false);
  const auto english = std::ranges::find(pack.BannerText, "English", &LangKeyValue::Language);
  Report("event_offer_iap_completed", "", english == pack.BannerText.end() ? "" : english->StringList);
}

void OfferPopup::Report(const char* event, const char* whenManual, std::optional<std::string> bannerText) const {
  const auto* placement = additionalData.Find<ePlacementForOffer>(1);
  AnalyticsParameters parameters{{"offer_id", configData.Id},
                                 {"placement", placement ? EnumName(*placement) : whenManual}};
  if (bannerText) parameters.emplace_back("banner_text", *bannerText);
  if (const PlayerSession* session = PlayerSession::Instance()) {
    parameters.emplace_back("session_length", EnumName(session->AvgSessionLen()));
    parameters.emplace_back("play_time", EnumName(session->AvgPlaytime()));
  }
  CustomAnalyticsEvent::LogEvent(event, parameters);
}

}  // namespace Quindle
