/*
 * Ties each sign-in popup and the connect panel to the function that builds it. The cloud-save
 * popup is registered for the splash and meta scenes, the logout question for meta alone.
 */
#include "social/sign_in/sign_in_registration.h"

#include "core/popups/popup_registry.h"
#include "platform/scene/templates.h"
#include "social/sign_in/fb_login_handler.h"
#include "social/sign_in/logout_confirmation.h"
#include "social/sign_in/social_authentication_popup.h"

namespace Quindle {

void RegisterSignIn() {
  RegisterPopup(eGamePopups::SOCIAL_AUTHENTICATION_POPUP, SocialAuthenticationPopupLayout,
                PopupScenes::Splash | PopupScenes::Meta);
  RegisterPopup(eGamePopups::LOGOUT_CONFIRMATION, LogoutConfirmationLayout, PopupScenes::Meta);
  Templates::Register(FbLoginHandler::TEMPLATE, FbLoginHandlerLayout);
}

}  // namespace Quindle
