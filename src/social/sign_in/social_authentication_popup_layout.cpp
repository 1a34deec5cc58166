/*
 * Builds the cloud-save popup with its picture, description and provider buttons, and hands the
 * button nodes to the popup, which sets their labels and visibility on start.
 */
#include "core/popups/popup_frame.h"
#include "platform/kit/kit.h"
#include "social/sign_in/social_authentication_popup.h"

namespace Quindle {

void SocialAuthenticationPopupLayout(Node& root) {
  auto& popup = root.Add<SocialAuthenticationPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strCloudSaveTitle", .size = {920, 1140}});
  Kit::Picture(frame.content, "Picture", "account/cloud", {.at = {0, -195}, .anchor = Kit::Top});
  Kit::Body(frame.content, "Description", {.at = {0, -450}, .size = {740, 200}, .anchor = Kit::Top},
            "strCloudSaveDesc");

  // Creates one button, wires its click to the given member function and returns the node, since
  // the popup switches whole nodes and looks up the label among their children. The rows at 315
  // and 140 are 175 apart and the buttons 150 high, which leaves 25 between them.
  const auto addButton = [&](const char* name, Kit::Tone tone, float y, const char* label, const char* icon,
                             void (SocialAuthenticationPopup::*handler)()) -> Node& {
    const auto button =
        Kit::Button(frame.content, name, tone, {.at = {0, y}, .size = {740, 150}, .anchor = Kit::Bottom}, label, icon);
    button->onClickBuiltIn.Add(popup, handler);
    return button->GetNode();
  };
  popup.facebookSigninButton = addButton("facebookSigninButton", Kit::Blue, 315, "strFacebookLogin", "account/friends",
                                         &SocialAuthenticationPopup::OnFBLoginButton);
  popup.googleSinginButton = addButton("googleSinginButton", Kit::Red, 140, "strGoogleLogin", "account/letter",
                                       &SocialAuthenticationPopup::OnGoogleLoginButton);
  // In the Google button's place: a build offers one of the two.
  popup.appleSinginButton = addButton("appleSinginButton", Kit::Purple, 140, "strAppleLogin", "account/key",
                                      &SocialAuthenticationPopup::OnAppleLoginButton);
}

}  // namespace Quindle
