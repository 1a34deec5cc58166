// A message with one button. Data: three text ids; [3] the button's action, or none to close; optionally [4] the
// message's argument, or a bool of either value, which leaves the button as the only way out.
#pragma once

#include "core/dialogs/message_popup.h"

namespace Quindle {

class Button;

class OneActionButtonPopup : public MessagePopup {
 public:
  void InitData() override;

  Ref<Button> button;
  Ref<Button> darkLayer;
  Ref<Button> closeBtn;
};

}  // namespace Quindle
