/*
 * Shows the release notes and lets one flag decide whether the popup can close.
 */
#include "core/dialogs/app_update_popup.h"

#include "core/dialogs/store_page.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {

void AppUpdatePopup::InitData() {
  textMain->SetLiteral(additionalData.Get<std::string>(0));
  forceUpdate = additionalData.Get<bool>(1);
  closeButton->GetNode().SetActive(!forceUpdate);
}

void AppUpdatePopup::ClosePopup(bool playSound) {
  // Taps on the dark layer arrive here too, so hiding the cross alone would not hold a forced
  // notice open.
  if (!forceUpdate) BasePopup::ClosePopup(playSound);
}

void AppUpdatePopup::OnDownload() { OpenStorePage(); }

}  // namespace Quindle
