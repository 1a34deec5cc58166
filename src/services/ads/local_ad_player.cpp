/*
 * Answers the ad mediation's calls with local cards and raises the events that go with them.
 * UpdateAvailability runs in the Services phase and tells listeners when videos come or go. Play
 * marks the player busy and posts the card; Finish frees it again and raises the closing events.
 */
#include "services/ads/local_ad_player.h"

#include "platform/base/main_thread.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "services/ads/ad_card.h"

namespace Quindle {

LocalAdPlayer::LocalAdPlayer() { Engine::On(Phase::Services).Add(*this, &LocalAdPlayer::UpdateAvailability); }

void LocalAdPlayer::Init(const std::string&) {
  m_initialised = true;
  // Makes the next update announce the availability even if it has not changed.
  m_announced = false;
}

void LocalAdPlayer::UpdateAvailability() {
  if (!m_initialised) return;
  const bool available = !m_busy && !outOfVideos && Device::Instance().IsReachable();
  const bool changed = std::exchange(m_available, available) != available;
  // The exchange stands first so that the flag is set whether or not anything changed.
  if (!std::exchange(m_announced, true) || changed) RewardedVideoAvailabilityChanged.Raise(available);
}

void LocalAdPlayer::ShowRewardedVideo(const std::string& placement) {
  // A second tap before the card is up: the ad that is on its way answers it.
  if (m_busy) return;
  if (m_available && !showFails) return Play(placement, true);
  MainThread::Post(BoundTo(*this, [this] { RewardedVideoShowFailed.Raise("No video could be played"); }));
}

void LocalAdPlayer::ShowInterstitial(const std::string& placement) {
  // An attempt uses up the loaded ad even when showFails stops it, but not while another ad is
  // busy.
  if (!m_busy && std::exchange(m_interstitialReady, false) && !showFails) Play(placement, false);
}

void LocalAdPlayer::Play(const std::string& placement, bool rewarded) {
  // Set before the post, so a second request is turned away while the card is still on its way.
  m_busy = true;
  MainThread::Post(BoundTo(*this, [this, placement, rewarded] {
    ShowAdCard(rewarded, BoundTo(*this, [=, this](bool watched) { Finish(placement, rewarded, watched); }));
    (rewarded ? RewardedVideoOpened : InterstitialOpened).Raise();
    if (rewarded) RewardedVideoStarted.Raise();
    ImpressionSucceeded.Raise(
        {"local", rewarded ? "rewarded_video" : "interstitial", "house_card", placement, 0.0, 0.0});
  }));
}

void LocalAdPlayer::Finish(const std::string& placement, bool rewarded, bool watched) {
  // Must come before the update, which counts a busy player as having no video.
  m_busy = false;
  m_announced = false;
  UpdateAvailability();
  if (!rewarded) return InterstitialClosed.Raise();
  RewardedVideoEnded.Raise();
  if (watched) RewardedVideoRewarded.Raise(placement);
  RewardedVideoClosed.Raise();
}

}  // namespace Quindle
