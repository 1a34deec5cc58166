/*
 * Builds the logout popup: picture, description and two buttons, of which Yes runs the popup's
 * sign-out and No merely closes it.
 */
#include "core/popups/popup_frame.h"
#include "core/texts/text_quindle.h"
#include "platform/kit/kit.h"
#include "social/sign_in/logout_confirmation.h"

namespace Quindle {

void LogoutConfirmationLayout(Node& root) {
  auto& popup = root.Add<LogoutConfirmation>();
  const auto frame = AddPopupFrame(popup, {.title = "strLogoutConfirmTitle", .size = {920, 960}});
  Kit::Picture(frame.content, "Picture", "account/cloud", {.at = {0, -190}, .anchor = Kit::Top});
  popup.logoutConfirmDescriptionText = TextQuindle::Of(*Kit::Body(
      frame.content, "Description", {.at = {0, -450}, .size = {740, 230}, .anchor = Kit::Top}, "strLogoutGenericDesc"));

  // Both buttons share this place and differ in x alone. At -190 and 190 they are 380 apart and
  // 350 wide, which leaves 30 between them.
  const auto foot = [](float x) { return Kit::Place{.at = {x, 135}, .size = {350, 150}, .anchor = Kit::Bottom}; };
  Kit::Button(frame.content, "Yes", Kit::Red, foot(-190), "strYes")
      ->onClickBuiltIn.Add(popup, &LogoutConfirmation::YesDelegate);
  CloseOnClick(*Kit::Button(frame.content, "No", Kit::Green, foot(190), "strNo"), popup);
}

}  // namespace Quindle
