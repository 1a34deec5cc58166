/*
 * Words the question by provider and, on a yes, signs out and then waits to load the splash scene.
 * Facebook is tested first and wins if both hold; with neither, the layout's generic text stays.
 */
#include "social/sign_in/logout_confirmation.h"

#include "core/texts/text_quindle.h"
#include "social/sign_in/account_switch.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {

void LogoutConfirmation::InitData() {
  if (FacebookAuthManager::IsLoggedIn()) {
    logoutConfirmDescriptionText->SetStringId("strLogoutConfirmDesc");
  } else if (GoogleAuthManager::IsUserLoggegIn()) {
    logoutConfirmDescriptionText->SetStringId("strGoogleLogoutConfirmDesc");
  }
}

void LogoutConfirmation::YesDelegate() {
  SignOutAndReset();
  StartRoutine(LoadSplashOnceSignedOut());
}

}  // namespace Quindle
