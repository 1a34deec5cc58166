// The root of a tree of widgets. It keeps its node over the camera's view, scaled so that local values are
// reference pixels: at least 1080 x 1920 of them, and more along the side where the screen has room.
// Its node is on Layer::Hud unless given a layer. While it is disabled its tree is unseen and takes no taps.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class Canvas : public Component {
 public:
  static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

  Canvas();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit();

  bool m_hidden = false;
};

}  // namespace Quindle
