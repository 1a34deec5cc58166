// One balloon of the balloon game. It rises, ever more slowly, until it is tapped or out of sight.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class BalloonGameController;
class ClipPlayer;
class Image;

class BalloonController : public Component {
 public:
  void TapDelegate();
  void DestroyMe();
  void SetBalloonGameControllerObj(BalloonGameController& controller);

  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> balloonObj;
  Ref<Node> debrisObj;
  Ref<Image> balloonImg;
  Ref<ClipPlayer> debrisAnimation;

 private:
  float velocity = 200;
  float drag = 2;
  float minVelocity = 50;
  Ref<BalloonGameController> m_controller;
};

void BalloonLayout(Node& root);

}  // namespace Quindle
