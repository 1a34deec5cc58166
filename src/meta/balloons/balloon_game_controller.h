// The balloon game on the home page: waves of balloons rise, and each that is popped may give coins. It ends when its
// time is over and the last balloon is gone, or when it is skipped.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class BalloonGameController : public Singleton<BalloonGameController> {
 public:
  enum class eBalloonMode { None, Available, Active };

  void ActivateGameMode();
  void SkipModeDelegate();
  // Counts the pop and draws for its coins, which are the player's at once.
  void BalloonPopped(const Node& balloon);
  void DestroyBalloon(Node& balloon);

  eBalloonMode CurrentMode() const { return m_currentMode; }
  int PopingCount() const { return m_popingCount; }
  int TotalReward() const { return m_totalReward; }

  void OnCreate() override;

  Event<> finished;
  // At least three, from the middle of the parent's bottom edge.
  std::vector<Vec2> points;
  Ref<Node> balloonParent;

 private:
  Routine SendWaves();
  void CheckGameEnd();
  bool Succeeded() const;
  void EndGame();

  eBalloonMode m_currentMode = eBalloonMode::None;
  std::vector<Ref<Node>> m_activeBalloons;
  int m_popingCount = 0;
  float m_gameTime = 0;
  int m_totalReward = 0;
};

// The panel's child "Field" holds all that is seen of the game, and starts inactive.
BalloonGameController& AddBalloonPanel(Node& page);

}  // namespace Quindle
