// Lets off fireworks all over its node's rectangle, with their sound, for as long as it is enabled.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace Quindle {

// A burst of sparks with the clip "Fireworks".
void FireworkLayout(Node& root);

class FireworksSystem : public Component {
 public:
  void Init();
  void StopFireworks();

  void OnEnable() override { Init(); }
  void OnDisable() override { StopFireworks(); }

  // Needs an Image somewhere inside, and a ClipPlayer with the clip "Fireworks" on its root.
  Layout fireWorkPrefab = FireworkLayout;
  float fireworkEveryXSecond = 0.35f;
  // Empty: any colour.
  std::vector<Color> colorsList = {Color::Hex(0xffe45c), Color::Hex(0xff6b8b), Color::Hex(0x9cf03c),
                                   Color::Hex(0x6fd0ff), Color::Hex(0xd08bff)};

 private:
  Routine FireworkUpdate();
  void LetOff();
  Color DrawColor() const;
};

}  // namespace Quindle
