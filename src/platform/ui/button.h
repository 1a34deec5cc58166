// Makes its node's rectangle a button.
#pragma once

#include "platform/ui/pressable.h"

namespace Quindle {

class Button : public Pressable {
 public:
  // Runs the listeners as a tap does, interactable or not.
  void Click() {
    const Ref<Button> self(this);
    onClickBuiltIn.Raise();
    if (self) onClick.Raise();
  }

  // For what a layout wires up: these run first, and onClick.Clear() leaves them.
  Event<> onClickBuiltIn;
  Event<> onClick;

 private:
  void Activate() override { Click(); }
};

}  // namespace Quindle
