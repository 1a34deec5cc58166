// The ad-mediation service: `Service<IAdMediation>()`. Its events are raised on the main thread, never inside a call.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/event.h"

namespace Quindle {

struct AdSegment {
  int level = 0;
  double iapTotal = 0;
  std::map<std::string, std::string> customs;
};

struct AdImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string placement;
  // None when no figure was given, which a sum must not mistake for an impression that earned 0.
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetSegment(const AdSegment& segment) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual std::string AdvertiserId() const = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  // No event tells when loading has ended; a caller learns it by asking `IsInterstitialReady`
  // before `ShowInterstitial`.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  Event<bool> RewardedVideoAvailabilityChanged;
  Event<> RewardedVideoOpened;
  Event<> RewardedVideoStarted;
  Event<> RewardedVideoEnded;
  // With the placement, before `RewardedVideoClosed`.
  Event<const std::string&> RewardedVideoRewarded;
  // Carries nothing, so a listener that pays out on closing has to remember whether
  // `RewardedVideoRewarded` came first.
  Event<> RewardedVideoClosed;
  // With the reason.
  Event<const std::string&> RewardedVideoShowFailed;
  // Unlike rewarded videos, interstitials have no event for a show that failed.
  Event<> InterstitialOpened;
  Event<> InterstitialClosed;
  Event<const AdImpression&> ImpressionSucceeded;
};

}  // namespace Quindle
