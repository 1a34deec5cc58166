// Fits its node, whose parent fills the screen, to the safe area once, on either axis or both.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class SafeAreaHandler : public Component {
 public:
  enum class SimDevice { None, iPhoneX };

  // In a development build, pretends that the screen has a notch.
  static SimDevice& Sim();

  void Refresh();
  // In screen pixels.
  static Rect GetSafeArea();
  void ApplySafeArea(Rect area);

  void OnCreate() override { Refresh(); }

  bool ConformX = true;
  bool ConformY = true;

 private:
  Rect LastSafeArea;
};

}  // namespace Quindle
