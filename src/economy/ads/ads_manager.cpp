/*
 * Turns the mediation's events into answers for the game. ShowRewardedAd stores the caller's
 * callback, the reward event sets a flag, and the close or failure event reads both and answers.
 * An interstitial has to pass the level, purchase and memory tests, then a cool-down counted by
 * SecondsTimer. Both kinds share PauseOnAd and ResumeAfterAd. The mediation is set up and
 * subscribed to only if there is user data at OnStart.
 */
#include "economy/ads/ads_manager.h"

#include "core/account/offline_gs_manager.h"
#include "core/account/server_time.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/player.h"
#include "core/sound/music_base.h"
#include "core/timers/seconds_timer.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/build_settings.h"
#include "platform/device/device.h"
#include "platform/outside/ad_mediation.h"

namespace Quindle {
namespace {

constexpr float ADVERTISER_ID_DELAY = 5;

IAdMediation& Mediation() { return Service<IAdMediation>(); }

// `rule` picks the config flag for one kind of ad; the memory warning counts only while that flag
// is on.
bool LowOnMemory(bool MiscellaneousData::* rule) {
  return *LoadedGameConfigurations::Instance().MiscellaneousConfigs().*rule &&
         OfflineGSManager::Instance()->LowMemoryWarning();
}

// Takes out the first occurrence: "SEGMENT_A" without "SEGMENT_" gives "A". A text that lacks the
// piece comes back unchanged.
std::string Without(std::string text, std::string_view piece) {
  if (const auto at = text.find(piece); at != text.npos) text.erase(at, piece.size());
  return text;
}

}  // namespace

void AdsManager::OnCreate() {
  if (ClaimInstance()) GetNode().KeepAlive();
}

void AdsManager::OnStart() {
  if (LocalDataManager::Instance().HasUserData()) {
    // The configs may be here already, so they are read now and again after each later load. When
    // they are not, this call returns at once.
    OnConfigsLoaded();
    LoadedGameConfigurations::Instance().LoadedConfigs.Add(*this, &AdsManager::OnConfigsLoaded);
    SetUpMediation();
    Subscribe();
  }
  CallLater(ADVERTISER_ID_DELAY, [] {
    CustomAnalyticsEvent::SetUserProperty("IDFA", Mediation().AdvertiserId());
    CustomAnalyticsEvent::SetUserProperty("IDFV", Device::Instance().Id());
  });
}

void AdsManager::OnPause(bool paused) { Mediation().OnApplicationPause(paused); }

void AdsManager::OnConfigsLoaded() {
  if (!LoadedGameConfigurations::Instance().ConfigsLoaded()) return;
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  const AdsConfigs& ads = settings->AdsConfig;
  // Until configs arrive, the defaults in the header hold: 240 ticks and level 1.
  timeIntervalForInterstitial =
      Player().IsPlayerTopTierCountry() ? ads.TopTierInterTimeInterval : ads.InterstitialTimeInterval;
  interstitialStartLevel = settings->InterstitialStartLevel;
}

void AdsManager::SetUpMediation() {
  const UserData& player = Player();
  if (const std::string& id = OfflineGSManager::Instance()->UserID(); !id.empty()) Mediation().SetUserId(id);
  // A snapshot taken before Init: purchases made and ads seen later in the session do not change
  // the segment.
  Mediation().SetSegment({player.CurrentMatchThreeLevel(),
                          player.TotalIAPAmount(),
                          {{"userSegment", Without(EnumName(player.UserSegment()), "SEGMENT_")},
                           {"spenderBracket", Without(player.GetSpenderBracket(), "_spender")},
                           {"rewardedAds", std::to_string(player.RewardedVideoSeen())},
                           {"interstitialAds", std::to_string(player.InterstitialSeen())}}});
  Mediation().Init(BuildSettings::Instance().adMediationAppKey);
  // Holds back LoadInterstitial until the first change in rewarded video availability clears it.
  adLoading = true;
}

void AdsManager::Subscribe() {
  IAdMediation& ads = Mediation();
  ads.RewardedVideoOpened.Add(*this, [this] {
    adLoading = true;
    PauseOnAd();
  });
  ads.RewardedVideoAvailabilityChanged.Add(*this, [this] { adLoading = false; });
  // The reward is only noted here. The caller hears of it at the close, once music and game time
  // are back.
  ads.RewardedVideoRewarded.Add(*this, [this] { rewardWatchSuccess = true; });
  ads.RewardedVideoClosed.Add(*this, &AdsManager::OnRewardedClosed);
  // A video that cannot show never closes either, so its caller is answered now; else it would wait for good.
  ads.RewardedVideoShowFailed.Add(*this, [this] {
    // With the flag cleared, the shared close path counts no view and answers with an error.
    rewardWatchSuccess = false;
    OnRewardedClosed();
  });
  ads.InterstitialOpened.Add(*this, &AdsManager::OnInterstitialOpened);
  ads.InterstitialClosed.Add(*this, &AdsManager::ResumeAfterAd);
  ads.ImpressionSucceeded.Add(*this, &AdsManager::OnImpression);
}

bool AdsManager::isRewardedVideoAvailable() {
  // Instance() comes first, so without a manager neither the configs nor the mediation are asked.
  return Instance() && !LowOnMemory(&MiscellaneousData::ConsiderLowMemoryForVideoAd) &&
         Mediation().IsRewardedVideoAvailable();
}

bool AdsManager::CanShowRewardedAd() {
  return isRewardedVideoAvailable() && ServerTime::Instance()->IsServerTimeReady();
}

void AdsManager::ShowRewardedAd(RewardedCallback callback, const std::string& placementName) {
  AdsManager* manager = Instance();
  if (!manager) return callback(true);
  manager->rewardedAdCb = std::move(callback);
  // A reward left over from an earlier video must not pay for this one.
  manager->rewardWatchSuccess = false;
  Mediation().ShowRewardedVideo(placementName);
}

void AdsManager::OnRewardedClosed() {
  ResumeAfterAd();
  const bool rewarded = std::exchange(rewardWatchSuccess, false);
  if (rewarded) {
    Player().RewardedVideoCountBump();
    CustomAnalyticsEvent::SetUserProperty("rewarded_seen", std::to_string(Player().RewardedVideoSeen()));
  }
  // The member is emptied before the call, so a callback that asks for another video at once does
  // not lose its new callback. The flag is turned round: a reward earned gives error = false.
  if (const auto callback = std::exchange(rewardedAdCb, nullptr)) callback(!rewarded);
}

bool AdsManager::InterstitialsAllowed(int level) const {
  // A single purchase of any amount turns interstitials off for good, as far as the total stays
  // above zero.
  return level >= interstitialStartLevel && Player().TotalIAPAmount() <= 0 &&
         !LowOnMemory(&MiscellaneousData::ConsiderLowMemoryForInterstitialAd);
}

void AdsManager::LoadInterstitial() {
  if (InterstitialsAllowed(Player().CurrentMatchThreeLevel()) && !adLoading) Mediation().LoadInterstitial();
}

void AdsManager::ShowInterstitial(const std::string& placement, int deductLevel) {
  // With a first level of 10, a player at level 10 and a deduction of 1, 9 is tested and no ad
  // shows.
  if (!InterstitialsAllowed(Player().CurrentMatchThreeLevel() - deductLevel)) return;
  if (!canShowInterstitial || !Mediation().IsInterstitialReady()) return;
  // The cool-down starts with the request, not with the close, and runs even if the ad never
  // opens.
  canShowInterstitial = false;
  SecondsTimer::Init().SecondUpdate.Add(*this, &AdsManager::CountCoolDown);
  Mediation().ShowInterstitial(placement);
}

void AdsManager::CountCoolDown() {
  // The old value is compared: with an interval of 240 the ticks see 0 to 239 and return, and the
  // 241st allows the next ad and unsubscribes.
  if (interstitialTimer++ < timeIntervalForInterstitial) return;
  interstitialTimer = 0;
  canShowInterstitial = true;
  SecondsTimer::Init().SecondUpdate.Remove(*this);
}

void AdsManager::OnInterstitialOpened() {
  PauseOnAd();
  Player().InterstitialCountBump();
  CustomAnalyticsEvent::SetUserProperty("interstitial_seen", std::to_string(Player().InterstitialSeen()));
  CustomAnalyticsEvent::LogEvent("event_interstitial", AnalyticsParameters{{"placement", "Interstitial"}});
}

void AdsManager::OnImpression(const AdImpression& impression) {
  // Both figures are dereferenced below, so an impression that lacks either is not logged.
  if (!impression.revenue || !impression.lifetimeRevenue) return;
  CustomAnalyticsEvent::LogEvent("event_ad_impression", {{"ad_platform", BuildSettings::Instance().adPlatformName},
                                                         {"ad_source", impression.adNetwork},
                                                         {"ad_unit_name", impression.adUnit},
                                                         {"ad_format", impression.instanceName},
                                                         {"placement", impression.placement},
                                                         {"currency", "USD"},
                                                         {"value", *impression.revenue},
                                                         {"ltr", *impression.lifetimeRevenue}});
}

void AdsManager::actionForSdkExitAdDidShow(const std::string&) { Log::Info("===> actionForSdkExitAdDidShow Callback"); }
void AdsManager::actionForSdkExitAdDidClick(const std::string&) {
  Log::Info("===> actionForSdkExitAdDidClick Callback");
}
void AdsManager::actionForSdkExitAdDidClickMore(const std::string&) {
  Log::Info("===> actionForSdkExitAdDidClickMore Callback");
}
void AdsManager::actionForSdkExitAdOnExit(const std::string&) { Log::Info("===> actionForSdkExitAdOnExit Callback"); }
void AdsManager::actionForSdkExitAdDidOnCancel(const std::string&) {
  Log::Info("===> actionForSdkExitAdDidOnCancel Callback");
}

void AdsManager::PauseOnAd() {
  // The flag keeps a second opening from muting again, so one UnMute is enough to undo it.
  if (MusicBase* music = MusicBase::Instance(); music && !m_mutedForAd) {
    music->Mute();
    m_mutedForAd = true;
  }
  // A scale of 0 is not stored. Otherwise the resume could not tell a game that was already paused
  // from one stopped by the ad.
  if (!m_scaleBeforeAd && Time::Scale() != 0) {
    m_scaleBeforeAd = Time::Scale();
    Time::SetScale(0);
  }
}

void AdsManager::ResumeAfterAd() {
  // Taking the stored scale also clears it, so a resume with no pause before it, as after a failed
  // show, leaves the time scale alone.
  if (const auto scale = std::exchange(m_scaleBeforeAd, std::nullopt)) Time::SetScale(*scale);
  if (MusicBase* music = MusicBase::Instance(); music && std::exchange(m_mutedForAd, false)) music->UnMute();
}

}  // namespace Quindle
