/*
 * Shows the coin icon when a rewarded video can be watched, and pays for watching it. From the
 * unlock level on, a check each second looks for a video; it stops when one is ready or the cap is
 * reached, and the end of an ad starts it again.
 */
#include "meta/home/icons/free_coins_icon.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/config/records/rewards_data.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/timers/seconds_timer.h"
#include "economy/ads/ads_manager.h"
#include "meta/home/home_icon.h"

namespace Quindle {
namespace {

int CoinsForAnAd() {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  return Player().IsPlayerTopTierCountry() ? rewards->TopTAdWatchFreeCoins : rewards->AdWatchFreeCoins;
}

}  // namespace

void FreeCoinsIcon::OnStart() {
  Kit::LabelOf(freeGemsIconObj)->SetText(Format("+{0}", CoinsForAnAd()));
  const int unlockLevel = LoadedGameConfigurations::Instance().MiscellaneousConfigs()->FreeGemsHomeIconUnlockLevel;
  if (Player().CurrentMatchThreeLevel() >= unlockLevel) WatchForVideo();
}

void FreeCoinsIcon::WatchForVideo() {
  Event<>& tick = SecondsTimer::Init().SecondUpdate;
  // Comes at the start and after each ad, perhaps with the check still attached; a second listener
  // would run it twice a second.
  if (!tick.Has(*this)) tick.Add(*this, &FreeCoinsIcon::FreeGemsUpdate);
}

void FreeCoinsIcon::FreeGemsUpdate() {
  const bool allowed = Player().CanGetFreeCoinsAd();
  const bool ready = AdsManager::isRewardedVideoAvailable();
  freeGemsIconObj->SetActive(allowed && ready);
  // Allowed but without a video is the one case that keeps the check going. Once shown, the icon
  // is not checked again until an ad has ended.
  if (!allowed || ready) SecondsTimer::Init().SecondUpdate.Remove(*this);
}

void FreeCoinsIcon::OnFreeCoinsClick() {
  SoundBase::PlayClick();
  // The first tap gets the old value, false, and goes on; a second gets true and stops here until
  // SuccessFreeGems clears the flag, which it does after an error too.
  if (std::exchange(m_isFreeGemsIconClicked, true)) return;
  AdsManager::ShowRewardedAd(BoundTo(*this, [this](bool error) { SuccessFreeGems(error); }), AdsManager::FreeGems);
}

void FreeCoinsIcon::SuccessFreeGems(bool error) {
  if (!error) {
    // Read once, so that the credit, the popup and the log name the same amount.
    const int coins = CoinsForAnAd();
    Player().UpdateFreeCoinsAdWatch();
    Player().AddCoins(coins, true, true);
    OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {coins, Localized("strReward")}, false, true);
    CustomAnalyticsEvent::LogEvent("event_adwatch", {{"gems_earned", coins}, {"placement", AdsManager::FreeGems}});
  }
  m_isFreeGemsIconClicked = false;
  // Attached first, as FreeGemsUpdate may detach it again at once; the other way round would leave
  // a needless listener until the next tick.
  WatchForVideo();
  FreeGemsUpdate();
}

void AddFreeCoinsIcon(Node& column) {
  const HomeIcon icon = AddHomeIcon(column, "FreeCoinsIcon", "kit/coins", {}, Kit::Purple);
  Kit::Picture(icon.node, "Video", "kit/video", {.at = {58, 64}, .size = {66, 66}});
  auto& freeCoins = column.Add<FreeCoinsIcon>();
  freeCoins.freeGemsIconObj = icon.node;
  icon.button->onClick.Add(freeCoins, &FreeCoinsIcon::OnFreeCoinsClick);
}

}  // namespace Quindle
