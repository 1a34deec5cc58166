// Classifies the screen's shape, once a launch, and shortens a panel on very tall screens. Canvases follow the
// width of a tall screen by themselves.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class UniversalUISystem : public Component {
 public:
  enum class eScreenScaleType { None, HeightPerfect, WidthPerfect };

  static void SetScreenScaleType();
  static eScreenScaleType ScreenScaleType();
  // Screen pixels beyond a height of 2.11 widths.
  static float ExtraHeight();

  void OnCreate() override;
  void OnStart() override;

  // May be none.
  Ref<Node> parentP;
  bool setOnAwake = true;

 private:
  void Apply();
};

}  // namespace Quindle
