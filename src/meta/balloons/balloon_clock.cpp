/*
 * Measures the pause between balloon games by counting seconds up to a chosen limit. Arm picks the
 * first limit, either at random or from the finish time stored by the last successful game.
 * RestartAfterGame sets the next one and starts the count again from zero.
 */
#include "meta/balloons/balloon_clock.h"

#include <algorithm>
#include <cmath>

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "platform/base/random.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// In ticks of the device's local time.
constexpr char FINISH_TIME_KEY[] = "BalloonMGFinishTime";

float RandomPause() {
  const BalloonMiniGameConfig config = BalloonClock::Config();
  return static_cast<float>(Random::Range(config.ActivationMinTime, config.ActivationMaxTime));
}

}  // namespace

BalloonMiniGameConfig BalloonClock::Config() {
  return LoadedGameConfigurations::Instance().MiscellaneousConfigs()->BalloonMGConfigData;
}

void BalloonClock::CountSecond() {
  ++m_currentTime;
  ticked.Raise();
}

void BalloonClock::Arm() {
  // A limit above zero marks the clock as armed.
  if (m_activateTime > 0) return;
  m_activateTime = RandomPause();
  if (const auto ticks = ParseInt64(Prefs::GetString(FINISH_TIME_KEY))) {
    // If the device's clock was set back, the elapsed time is held at 0, so the wait cannot grow
    // beyond RepeatActualTime.
    const double elapsed = std::max(0.0, std::floor((WallClock::Now() - DateTime::FromTicks(*ticks)).TotalSeconds()));
    // With a repeat time of 600 and 200 seconds gone, 400 remain, and they apply only if longer
    // than the random pause.
    if (const double left = Config().RepeatActualTime - elapsed; left > m_activateTime) {
      m_activateTime = static_cast<float>(left);
      return;
    }
  }
  Prefs::DeleteKey(FINISH_TIME_KEY);
}

void BalloonClock::RestartAfterGame(bool succeeded) {
  if (succeeded) Prefs::SetString(FINISH_TIME_KEY, std::to_string(WallClock::Now().Ticks()));
  m_activateTime = succeeded ? static_cast<float>(Config().RepeatActualTime) : RandomPause();
  m_currentTime = 0;
}

}  // namespace Quindle
