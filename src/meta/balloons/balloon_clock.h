// Decides when the home page offers the balloon game. One lasts for the launch and counts game seconds in every scene;
// only the pause after a successful game is carried over to the next launch.
#pragma once

#include "core/config/records/balloon_mini_game_config.h"
#include "platform/base/event.h"
#include "platform/base/launch.h"

namespace Quindle {

class BalloonClock : public Object {
 public:
  static BalloonClock& Instance() { return PerLaunch<BalloonClock>(); }
  static BalloonMiniGameConfig Config();

  void CountSecond();
  // Chooses the launch's first pause; later calls do nothing.
  void Arm();
  void RestartAfterGame(bool succeeded);
  bool IsDue() const { return m_currentTime >= m_activateTime; }

  float CurrentTime() const { return m_currentTime; }
  void SetCurrentTime(float seconds) { m_currentTime = seconds; }
  float ActivateTime() const { return m_activateTime; }

  Event<> ticked;

 private:
  float m_currentTime = 0;
  float m_activateTime = 0;
};

}  // namespace Quindle
