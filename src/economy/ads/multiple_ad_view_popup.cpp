/*
 * Runs the series as a loop of WaitForAd, which polls once a second for a video, and WatchAd,
 * whose answer leads back to waiting or on to the reward. An error or the time-out ends it early.
 */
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
  // Five videos asked for with three placements become three, which keeps `adsCompleted` a valid
  // index while the series runs.
  adsToWatch = std::min(additionalData.Get<int>(0), static_cast<int>(placements.size()));
  onReward = additionalData.Get<std::function<void(int)>>(1);
}

void MultipleAdViewPopup::OnPopupOpenComplete() {
  progressText->SetText(Localized("strAdProgress", adsCompleted + 1, adsToWatch));
  AdsManager::isRewardedVideoAvailable() ? WatchAd() : WaitForAd();
}

void MultipleAdViewPopup::WaitForAd() {
  progressText->SetText(Localized("strAdProgress", adsCompleted + 1, adsToWatch));
  timeOutTimer = 0;
  SecondsTimer::Init().SecondUpdate.Add(*this, &MultipleAdViewPopup::CheckForAds);
}

// The time-out is tested first: at the tick when it runs out the series ends with what was watched, even if a video
// has just come.
void MultipleAdViewPopup::CheckForAds() {
  const auto timeOutSeconds = LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MutipleAdsWaitTime;
  if (timeOutTimer >= timeOutSeconds) {
    SecondsTimer::Init().SecondUpdate.Remove(*this);
    GiveReward();
  } else if (adsCompleted < adsToWatch && AdsManager::isRewardedVideoAvailable()) {
    SecondsTimer::Init().SecondUpdate.Remove(*this);
    timeOutTimer = 0;
    WatchAd();
  } else {
    ++timeOutTimer;
  }
}

void MultipleAdViewPopup::WatchAd() {
  // Bound to the popup because the ads manager can hold the callback for longer than the popup
  // lives.
  AdsManager::ShowRewardedAd(BoundTo(*this, [this](bool error) { OnAdAnswer(error); }), placements[adsCompleted]);
}

void MultipleAdViewPopup::OnAdAnswer(bool error) {
  if (error) return ClosePopup(false);
  // In a series of three, the first and second answers go back to waiting and the third gives the
  // reward.
  ++adsCompleted < adsToWatch ? WaitForAd() : GiveReward();
  CustomAnalyticsEvent::LogEvent("event_adwatch", AnalyticsParameters{{"placement", "FreeMoves"}});
}

void MultipleAdViewPopup::GiveReward() {
  ClosePopup(false);
  // After a time-out with nothing watched, the opener is not called.
  if (onReward && adsCompleted > 0) onReward(adsCompleted);
}

}  // namespace Quindle
