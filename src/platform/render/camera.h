// An orthographic view of the world, centred on its node. Everything is drawn through one camera, and every canvas
// fills that one: the enabled camera of the highest priority, the newest among equals.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace Quindle {

class Camera : public Component {
 public:
  static constexpr float DEFAULT_SIZE = 9.6f;

  // None when no camera is enabled; the view is then that of a default camera at the origin.
  static Ref<Camera> Main();
  // The part of the world that is on screen.
  static Rect View();
  static Vec2 ScreenToWorld(Vec2 pixels);
  static Vec2 WorldToScreen(Vec2 world);

  void OnEnable() override;
  void OnDisable() override;

  // Half the view's height.
  float orthographicSize = DEFAULT_SIZE;
  int priority = 0;
  Color background = Color::Hex(0x1d2a66);
};

}  // namespace Quindle
