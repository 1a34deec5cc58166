// The one place that talks to the ad mediation: rewarded videos by placement, and interstitials for players who have
// never paid, with a cool-down. Kept alive from the end of the start-up until a local reset.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/vocabulary/refresh_data.h"
#include "platform/scene/singleton.h"

namespace Quindle {

struct AdImpression;

class AdsManager : public Singleton<AdsManager>, public IRefreshData {
 public:
  static constexpr char FreeGems[] = "FreeGems";
  static constexpr char FreeBooster[] = "FreeBooster";
  static constexpr char FreePowerup[] = "FreePowerup";
  static constexpr char LivesRefill[] = "LivesRefill";
  static constexpr char LevelEndInterstitial[] = "LevelEndInterstitial";

  // The flag is true when no reward was earned.
  using RewardedCallback = std::function<void(bool error)>;

  static void Init() { EnsureInstance("AdsManager"); }

  // These three cope with there being no manager: there is then no video, and the callback gets an error.
  static bool isRewardedVideoAvailable();
  // Also needs the server's time.
  static bool CanShowRewardedAd();
  // One caller waits at a time; a newer one replaces it. The callback can outlive its caller.
  static void ShowRewardedAd(RewardedCallback callback, const std::string& placementName);

  void LoadInterstitial();
  // `deductLevel` is taken off the player's level before it is held against the first level with interstitials.
  void ShowInterstitial(const std::string& placement, int deductLevel);
  void OnConfigsLoaded();
  // While an ad plays the music is silent and game time stands still; afterwards both are as they were.
  void PauseOnAd();
  void ResumeAfterAd();

  // Answers to an exit ad, which only leave a line in the log. The mediation that we talk to shows no exit ads, so
  // nothing subscribes them.
  void actionForSdkExitAdDidShow(const std::string& answer);
  void actionForSdkExitAdDidClick(const std::string& answer);
  void actionForSdkExitAdDidClickMore(const std::string& answer);
  void actionForSdkExitAdOnExit(const std::string& answer);
  void actionForSdkExitAdDidOnCancel(const std::string& answer);

  void OnRefreshData() override { GetNode().Destroy(); }
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  void SetUpMediation();
  void Subscribe();
  bool InterstitialsAllowed(int level) const;
  void CountCoolDown();
  void OnRewardedClosed();
  void OnInterstitialOpened();
  void OnImpression(const AdImpression& impression);

  RewardedCallback rewardedAdCb;
  float timeIntervalForInterstitial = 240;
  float interstitialTimer = 0;
  bool canShowInterstitial = true;
  int interstitialStartLevel = 1;
  bool rewardWatchSuccess = false;
  // The mediation is busy with a video; no interstitial is loaded meanwhile.
  bool adLoading = false;
  // The speed of game time to return to, when the ad stopped it; a game that was paused stays paused.
  std::optional<float> m_scaleBeforeAd;
  bool m_mutedForAd = false;
};

}  // namespace Quindle
