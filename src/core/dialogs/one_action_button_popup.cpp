/*
 * Applies the mandatory flag, fills the texts and connects the button.
 */
#include "core/dialogs/one_action_button_popup.h"

#include "core/popups/popup_frame.h"

namespace Quindle {

void OneActionButtonPopup::InitData() {
  if (additionalData.Find<bool>(4)) {
    closeOnBack = false;
    darkLayer->SetInteractable(false);
    closeBtn->GetNode().SetActive(false);
  }
  ShowTexts(4);

  // Cleared first, so that filling the popup again does not leave an earlier action connected
  // beside the new one.
  button->onClick.Clear();
  if (Action action = additionalData.GetOr<Action>(3)) {
    button->onClick.Add(*this, std::move(action));
  } else {
    CloseOnClick(*button, *this);
  }
}

}  // namespace Quindle
