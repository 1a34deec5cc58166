// Makes a press become a drag after the same physical distance on every screen.
#pragma once

#include <cmath>

#include "platform/render/screen.h"
#include "platform/ui/pointer.h"

namespace Quindle {

class DragThresholdFix : public Component {
 public:
  void OnStart() override { Pointer::SetDragThreshold(std::ceil(Screen::Dpi() * inchDragThresh)); }

  float inchDragThresh = 0.1f;
};

}  // namespace Quindle
