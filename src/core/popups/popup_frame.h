// The kit's popup frames, wired to a popup: the backdrop, the cross and the ends of both clips.
//
//   void HelpLayout(Node& root) {
//     auto& popup = root.Add<HelpPopup>();
//     const auto frame = AddPopupFrame(popup, {.title = "strHelp", .size = {920, 1200}});
//     popup.info = Kit::Body(frame.content, "Info", {});
//   }
//
// For a backdrop that closes nothing: frame.backdrop->SetInteractable(false).
#pragma once

#include "core/popups/base_popup.h"
#include "platform/kit/popup_frame.h"

namespace Quindle {

Kit::PopupParts AddPopupFrame(BasePopup& popup, const Kit::PopupStyle& style);
// Backdrop and clips only, for rewards and full-screen popups.
Kit::PopupParts AddBarePopupFrame(BasePopup& popup, float dimOpacity = 0.82f);

// Makes the button close the popup with sound, through any override of ClosePopup.
void CloseOnClick(Button& button, BasePopup& popup);

}  // namespace Quindle
