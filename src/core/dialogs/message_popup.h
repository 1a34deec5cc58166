// What the two one-button dialogs share: a title, a message and a button label, given as the text ids [0], [1], [2].
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class TextQuindle;

class MessagePopup : public BasePopup {
 public:
  Ref<TextQuindle> titleText;
  Ref<TextQuindle> messageText;
  Ref<TextQuindle> buttonText;

 protected:
  // An empty id keeps the template's text. A text or a whole number at `argumentIndex` is the message's {0}.
  void ShowTexts(int argumentIndex);
};

}  // namespace Quindle
