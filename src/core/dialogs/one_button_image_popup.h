// A message with a picture and one button. Data: three text ids; [3] the picture; [4] whether it keeps its own size;
// [5] the button's action and [6] the action of closing, or none; optionally [7] the message's argument.
#pragma once

#include "core/dialogs/message_popup.h"

namespace Quindle {

class Image;

class OneButtonImagePopup : public MessagePopup {
 public:
  void InitData() override;
  void ClosePopup(bool playSound = true) override;
  void OnButtonClick();

  Ref<Image> image;

 private:
  void CloseThen(bool playSound, const Action& action);

  Action OnButtonClickCb;
  Action OnCloseClickCb;
};

}  // namespace Quindle
