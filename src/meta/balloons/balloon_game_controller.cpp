/*
 * Runs one balloon game from the first wave to the payout. SendWaves creates balloons and uses up
 * the game time, while the balloons report their pops and their end back here. Whichever comes
 * last, the end of the time or of the last balloon, closes the game through CheckGameEnd; skipping
 * goes straight to EndGame. EndGame then restarts the clock that decides on the next game.
 */
#include "meta/balloons/balloon_game_controller.h"

#include <algorithm>

#include "core/analytics/custom_analytics_event.h"
#include "core/player/player.h"
#include "core/player/user_data.h"
#include "core/sound/sound_base.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/balloons/balloon_clock.h"
#include "meta/balloons/balloon_controller.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

constexpr float FIRST_WAVE_DELAY = 1;
constexpr float BALLOON_GAP = 0.2f;
constexpr int LARGEST_WAVE = 3;
constexpr int POPS_FOR_SUCCESS = 5;

}  // namespace

void BalloonGameController::OnCreate() {
  TakeOverInstance();
  BalloonClock::Instance().Arm();
}

void BalloonGameController::ActivateGameMode() {
  m_currentMode = eBalloonMode::Active;
  ShowToast("strPopBalloonInfo");
  m_popingCount = 0;
  StartRoutine(SendWaves());
}

Routine BalloonGameController::SendWaves() {
  co_await Seconds{FIRST_WAVE_DELAY};
  m_gameTime = BalloonClock::Config().GamePlayTime;
  // Without a delay the time would never run out.
  const float delay = std::max(BalloonClock::Config().NextWaveDelay, BALLOON_GAP);
  while (m_gameTime > 0) {
    // Each balloon of a wave uses up one point, so none rise from the same place and there must be
    // at least LARGEST_WAVE points.
    std::vector<Vec2> unused = points;
    for (int left = Random::Range(1, LARGEST_WAVE + 1); left > 0; --left) {
      const auto point = unused.begin() + Random::Range(0, static_cast<int>(unused.size()));
      Node& balloon = Node::Build("Balloon", balloonParent, BalloonLayout).SetAnchoredPosition(*point);
      balloon.Get<BalloonController>()->SetBalloonGameControllerObj(*this);
      unused.erase(point);
      m_activeBalloons.emplace_back(balloon);
      co_await Seconds{BALLOON_GAP};
    }
    co_await Seconds{delay};
    // Only the wait between waves is charged, not the gaps between balloons: a play time of 20
    // with a delay of 5 gives four waves.
    m_gameTime -= delay;
  }
  CheckGameEnd();
}

void BalloonGameController::BalloonPopped(const Node& balloon) {
  if (m_currentMode != eBalloonMode::Active) return;
  ++m_popingCount;
  const BalloonMiniGameConfig config = BalloonClock::Config();
  // At 100 every pop pays, and at 1 none does.
  if (Random::Range(1, 100) >= config.BalloonRewardProvability) return;
  // The coins are added without a sync or a refresh of the bar; EndGame does both once for the
  // whole game.
  Player().AddCoins(config.BalloonGemsReward, /*dontUpdateMainUI=*/true, /*forceSync=*/false);
  TopHudManager::Instance()->PlayCoinsAnimation(balloon, {}, config.BalloonGemsReward);
  m_totalReward += config.BalloonGemsReward;
}

void BalloonGameController::DestroyBalloon(Node& balloon) {
  balloon.Destroy();
  if (m_currentMode != eBalloonMode::Active) return;
  std::erase_if(m_activeBalloons, [&balloon](const Ref<Node>& active) { return active.Get() == &balloon; });
  CheckGameEnd();
}

void BalloonGameController::CheckGameEnd() {
  // An empty field between two waves is not the end while time remains.
  if (!m_activeBalloons.empty() || m_gameTime > 0) return;
  // What the game came to: the balloons popped, and the coins that have already flown to the bar.
  ShowToast(Succeeded() ? "strPopBalloonFinish" : "strPopBalloonMissed", {m_popingCount, m_totalReward});
  EndGame();
}

void BalloonGameController::SkipModeDelegate() {
  if (m_currentMode != eBalloonMode::Active) return;
  SoundBase::PlayClick();
  // Stops SendWaves, so that no balloon appears after the field is cleared.
  StopAllRoutines();
  m_gameTime = 0;
  // The nodes are destroyed directly, not through DestroyBalloon, so no closing message is shown.
  // Enough pops before the skip still make the game a success.
  for (Node* balloon : std::exchange(m_activeBalloons, {})) balloon->Destroy();
  EndGame();
}

bool BalloonGameController::Succeeded() const { return m_popingCount >= POPS_FOR_SUCCESS; }

void BalloonGameController::EndGame() {
  m_currentMode = eBalloonMode::None;
  BalloonClock::Instance().RestartAfterGame(Succeeded());
  // Raised before the total is reset, so listeners can still read what was earned.
  finished.Raise();
  if (m_totalReward <= 0) return;
  Player().AddCoins(0, /*dontUpdateMainUI=*/false, /*forceSync=*/true);
  CustomAnalyticsEvent::LogEvent("event_balloon_game", {{"gems_earned", std::exchange(m_totalReward, 0)}});
}

}  // namespace Quindle
