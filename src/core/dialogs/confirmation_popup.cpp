/*
 * Fills the question from its data and, on confirming, asks the dialog to close before it runs the
 * action.
 */
#include "core/dialogs/confirmation_popup.h"

#include "platform/ui/text.h"

namespace Quindle {

void ConfirmationPopup::InitData() {
  m_callback = additionalData.Get<Action>(0);
  titleTxt->SetText(additionalData.Get<std::string>(1));
  // It may quote another player's name.
  infoTxt->SetLiteral(additionalData.Get<std::string>(2));
  confirmBtnTxt->SetText(additionalData.Get<std::string>(3));
  cancelBtnTxt->SetText(additionalData.Get<std::string>(4));
}

void ConfirmationPopup::ConfirmBtnDelegate() {
  OnDarkLayerClicked();
  // The exchange empties the member before the call, so a second tap finds null and the action
  // runs once.
  if (const Action callback = std::exchange(m_callback, nullptr)) callback();
}

}  // namespace Quindle
