// The home page's balloon button, and the page's change into the balloon game and back.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class BalloonGameController;

class BalloonIcon : public Component {
 public:
  void UpdateBalloonMGBtn();
  void BalloonMiniGameDelegate(BalloonGameController& controller);
  void BalloonMiniGameFinished();

  void OnStart() override;

  Ref<Node> balloonMGBtnObj;
  Ref<Node> balloonMiniGamePanel;

 private:
  void ShowGameLook(bool game);
};

void AddBalloonIcon(Node& column, BalloonGameController& game);

}  // namespace Quindle
