// Fades a subtree and shuts it off from the pointer. Alpha has no bearing on input.
#pragma once

#include "platform/scene/node.h"

namespace Quindle {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return GetNode().Alpha(); }
  void SetAlpha(float alpha) { GetNode().SetAlpha(alpha); }

  // False: the widgets still stop the pointer, but do not answer it.
  bool interactable = true;
  // False: the pointer passes through to what lies behind.
  bool blocksPointer = true;
};

}  // namespace Quindle
