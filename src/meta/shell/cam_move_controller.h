// Glides the meta scene's camera sideways to the place that the shell names.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class CamMoveController : public Component {
 public:
  void OnFixedStep() override;
  void OnLateUpdate() override { GetNode().SetPosition(cameraPosition); }

 private:
  Vec2 cameraPosition{0};
  float xValue = 0;
};

}  // namespace Quindle
