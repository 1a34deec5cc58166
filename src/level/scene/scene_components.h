// The level scene's small components. None owns a rule; all end with the scene.
#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace Quindle {

class Image;

// The scene's settings. On creation it applies the stored sound volume and hides the screens of "CanvasGlobal".
class InitScript : public Singleton<InitScript> {
 public:
  void OnCreate() override;

  // A won level keeps the life that its start took.
  bool losingLifeEveryGame = false;
};

// Shows the picture that the meta screens handed over, when there is one.
class Background : public Component {
 public:
  void OnEnable() override;

  Ref<Image> img;
};

// Shows one of the listed decorations, at random.
class ActivateOneOf : public Component {
 public:
  void OnCreate() override;

  std::vector<Ref<Node>> list;
};

// Moves the camera on its node so that the view stays inside a box.
class MapCamera : public Component {
 public:
  // The upper limits win when the view is larger than the box.
  void SetPosition(Vec2 position);

  Rect Bounds = Rect::Around({0, 0}, {40, 40});
};

}  // namespace Quindle
