// Asks for the name under which other players see this one.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class InputField;

class GetUserNamePopup : public BasePopup {
 public:
  void InitData() override { UserNameChanged(""); }
  void OnPopupOpenComplete() override;
  void UserNameChanged(const std::string& value);
  void OnContinue();

  Ref<InputField> inputField;
  Ref<Node> continueBtn;
  Ref<Node> continueDisbaledBtn;
};

}  // namespace Quindle
