// Keeps its node, whose parent fills the screen, on the part that is clear of notches and rounded corners.
#pragma once

#include "platform/ui/layout.h"

namespace Quindle {

class SafeArea : public LayoutElement {
 public:
  void Arrange() override;
};

}  // namespace Quindle
