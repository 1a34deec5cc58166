#include "economy/ads/multiple_ad_view_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/texts/language_manager.h"
#include "core/timers/seconds_timer.h"
#include "economy/ads/ads_manager.h"

namespace Quindle {

void MultipleAdViewPopup::InitData() {
  placements = additionalData.Get<std::vector<std::string>>(2);
  adsToWatch = std::min(additionalData.Get<int>(0), static_cast<int>(placements.size()));
  onReward = additionalData.Get<std::function<void(int)>>(1);
}

void MultipleAdViewPopup::OnPopupOpenComplete() {
  WaitForAd();
  if (AdsManager::isRewardedVideoAvailable()) CheckForAds();
}

void MultipleAdViewPopup::WaitForAd() {
  progressText->SetText(Localized("strAdProgress", adsCompleted + 1, adsToWatch));
  timeOutTimer = 0;
  SecondsTimer::Init().SecondUpdate.Add(*this, &MultipleAdViewPopup::CheckForAds);
}

void MultipleAdViewPopup::CheckForAds() {
  const auto timeOutSeconds = LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MutipleAdsWaitTime;
  const bool available = adsCompleted < adsToWatch && AdsManager::isRewardedVideoAvailable();
  if (!available && timeOutTimer++ < timeOutSeconds) return;
  SecondsTimer::Init().SecondUpdate.Remove(*this);
  available ? WatchAd() : GiveReward();
}

void MultipleAdViewPopup::WatchAd() {
  AdsManager::ShowRewardedAd(BoundTo(*this, [this](bool error) { OnAdAnswer(error); }), placements[adsCompleted]);
}

void MultipleAdViewPopup::OnAdAnswer(bool error) {
  if (error) return ClosePopup(false);
  ++adsCompleted < adsToWatch ? WaitForAd() : GiveReward();
  CustomAnalyticsEvent::LogEvent("event_adwatch", AnalyticsParameters{{"placement", "FreeMoves"}});
}

void MultipleAdViewPopup::GiveReward() {
  ClosePopup(false);
  if (onReward && adsCompleted > 0) onReward(adsCompleted);
}

}  // namespace Quindle
