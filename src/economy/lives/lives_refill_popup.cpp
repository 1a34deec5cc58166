/*
 * Offers two ways to more lives and shows the current state beside them. It redraws at each
 * LivesUIUpdate from OnStart until OnClose. OnRefill trades coins for full lives, or turns to the
 * shop when coins are short; OnAdButton gives its life only in the ad's answer.
 */
#include "economy/lives/lives_refill_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/notifications/local_notification_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/lives_manager.h"

namespace Quindle {
namespace {

int RefillCost() { return LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLivesCost; }

}  // namespace

void LivesRefillPopup::InitData() { refillValue->SetText(Localized("strCoinValue", RefillCost())); }

void LivesRefillPopup::OnStart() {
  // Decided once, at the start: a video that becomes available later does not bring the offer up
  // while the popup is open.
  AdsDetails->SetActive(AdsManager::CanShowRewardedAd());
  AdsButton->SetActive(AdsManager::CanShowRewardedAd());
  UpdateUI();
  LivesManager::Init().LivesUIUpdate.Add(*this, &LivesRefillPopup::UpdateUI);
}

void LivesRefillPopup::OnClose(Action callback) {
  LivesManager::Init().LivesUIUpdate.Remove(*this);
  BasePopup::OnClose(std::move(callback));
}

void LivesRefillPopup::UpdateUI() {
  const LivesManager& lives = LivesManager::Init();
  // With no countdown and lives not full, as under infinite lives, the label keeps its last text.
  if (!lives.LivesTimeLeft().empty()) {
    LiveTimer->SetText(lives.LivesTimeLeft());
  } else if (lives.IsLivesFull()) {
    LiveTimer->SetText("FULL");
  }
  LiveCount->SetText(std::to_string(lives.LivesCount()));
}

void LivesRefillPopup::OnRefill() {
  LivesManager& lives = LivesManager::Init();
  UserData& player = LocalDataManager::Instance().UserData();
  const int cost = RefillCost();
  // Nothing is charged here. The popup still closes below, as it does after a purchase.
  if (lives.IsLivesFull()) {
    ShowToast("strFullLife");
  } else if (player.CoinsCount() < cost) {
    return OpenShop();
  } else {
    // The lives and their price are saved together, so that a kill between them neither gives nor takes for free.
    CustomDataManager::Instance()->InOneWrite([&] {
      lives.CompleteLives();
      player.AddCoins(-cost);
    });
    LocalNotificationManager::CancelNotification(eLocalNotification::LIVES_FULL);
    CustomAnalyticsEvent::LogEvent("event_lives_purchased", {{"gems_spent", cost}, {"lives_gained", 1}});
  }
  ClosePopup(true);
}

void LivesRefillPopup::OnAdButton() {
  // The answer can come after the popup is gone. The life is given all the same; only the closing
  // needs the popup.
  const auto onAnswer = [popup = Ref(this)](bool error) {
    if (error) return;
    LivesManager::Init().AddSingleLife();
    LocalNotificationManager::CancelNotification(eLocalNotification::LIVES_FULL);
    CustomAnalyticsEvent::LogEvent("event_lives_purchased", {{"ad_watch", 1}, {"lives_gained", 1}});
    CustomAnalyticsEvent::LogEvent("event_adwatch", {{"lives_gained", 1}, {"placement", "FreeLives"}});
    if (popup) popup->ClosePopup(true);
  };
  AdsManager::ShowRewardedAd(onAnswer, AdsManager::LivesRefill);
}

void LivesRefillPopup::OpenShop() {
  const auto& shell = Role<IMetaShell>::Get();
  // Outside the meta screens the shop opens as a popup, and this one is not closed here.
  if (!shell) return OpenPopup(eGamePopups::SHOP_INGAME, {}, false, true);
  shell->RiderctToScreen(eGameScreens::SHOP);
  ClosePopup(true);
}

}  // namespace Quindle
