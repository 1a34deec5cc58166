// A question. Data: [0] the action of confirming; then, already in the player's language, [1] the title, [2] the
// question, [3] the confirm label and [4] the cancel label.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Text;

class ConfirmationPopup : public BasePopup {
 public:
  void InitData() override;
  void ConfirmBtnDelegate();

  Ref<Text> titleTxt;
  Ref<Text> infoTxt;
  Ref<Text> confirmBtnTxt;
  Ref<Text> cancelBtnTxt;

 private:
  Action m_callback;
};

}  // namespace Quindle
