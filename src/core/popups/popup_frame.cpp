/*
 * Connects the signals of a kit frame to its popup: the ends of the clips run the popup's
 * completion steps, while the backdrop and the cross ask it to close.
 */
#include "core/popups/popup_frame.h"

namespace Quindle {

namespace {

Kit::PopupParts Wired(Kit::PopupParts parts, BasePopup& popup) {
  parts.motion->opened.Add(popup, &BasePopup::OpenPopupEventComplete);
  parts.motion->closed.Add(popup, &BasePopup::FadeOut);
  parts.backdrop->onClick.Add(popup, &BasePopup::OnDarkLayerClicked);
  // Null for a frame without a cross.
  if (parts.close) CloseOnClick(*parts.close, popup);
  return parts;
}

}  // namespace

Kit::PopupParts AddPopupFrame(BasePopup& popup, const Kit::PopupStyle& style) {
  return Wired(Kit::PopupFrame(popup, style), popup);
}

Kit::PopupParts AddBarePopupFrame(BasePopup& popup, float dimOpacity) {
  return Wired(Kit::BarePopup(popup, dimOpacity), popup);
}

void CloseOnClick(Button& button, BasePopup& popup) {
  button.onClick.Add(popup, [&popup] { popup.ClosePopup(true); });
}

}  // namespace Quindle
