// The ad mediation without an ad network: each ad is a few seconds of a card of our own. Like a real one, it has
// videos only while the device has a network.
#pragma once

#include "platform/outside/ad_mediation.h"
#include "platform/scene/node.h"

namespace Quindle {

class LocalAdPlayer final : public Object, public IAdMediation {
 public:
  LocalAdPlayer();

  void SetUserId(const std::string&) override {}
  void SetSegment(const AdSegment&) override {}
  void Init(const std::string& appKey) override;
  std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
  void OnApplicationPause(bool) override {}

  bool IsRewardedVideoAvailable() const override { return m_available; }
  void ShowRewardedVideo(const std::string& placement) override;
  void LoadInterstitial() override { m_interstitialReady = m_available; }
  bool IsInterstitialReady() const override { return m_interstitialReady && !m_busy; }
  void ShowInterstitial(const std::string& placement) override;

  // For tests: there are no videos; or there are, but none will play.
  bool outOfVideos = false;
  bool showFails = false;

 private:
  void UpdateAvailability();
  void Play(const std::string& placement, bool rewarded);
  void Finish(const std::string& placement, bool rewarded, bool watched);

  bool m_initialised = false;
  bool m_announced = false;
  bool m_available = false;
  bool m_interstitialReady = false;
  bool m_busy = false;
};

}  // namespace Quindle
