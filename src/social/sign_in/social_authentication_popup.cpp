/*
 * Takes a click on a provider's button through to a backend account. `StartLogin` guards against
 * repeats and starts a routine that syncs pending data and calls the provider's log-in. The
 * provider's callback turns its answer into a backend call, and the callback made by
 * `AwaitBackend` closes the popup or shows a dialog. Google and Apple answer through events,
 * Facebook through a callback passed along with the call.
 */
#include "social/sign_in/social_authentication_popup.h"

#include "core/account/gs_manager.h"
#include "core/account/offline_gs_manager.h"
#include "core/dialogs/dialogs.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/text_quindle.h"
#include "core/transition/scene_names.h"
#include "core/util/utility.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

AuthenticationManager& Providers() { return *AuthenticationManager::Instance(); }

// Apple gives the name only at the very first sign-in.
std::string DisplayNameOf(const AppleIdCredential& credential) {
  // The first name that isn't empty wins: Apple's, then the player's own, then a made-up one,
  // where 42 and 7 give `Player427`.
  if (std::string given = credential.givenName.value_or(""); !given.empty()) return given;
  if (const std::string& own = LocalDataManager::Instance().UserData().PlayerName(); !own.empty()) return own;
  const int first = Random::Range(1, 10000);
  return Format("Player{0}{1}", first, Random::Range(1, 10000));
}

}  // namespace

void SocialAuthenticationPopup::UpdateUIOnStart() {
  googleSinginButton->SetActive(true);
  appleSinginButton->SetActive(false);
  facebookSigninButton->GetInChildren<TextQuindle>()->SetStringId(
      FacebookAuthManager::IsLoggedIn() ? "strFacebookLogout" : "strFacebookLogin");
  googleSinginButton->GetInChildren<TextQuindle>()->SetStringId(GoogleAuthManager::IsUserLoggegIn() ? "strGoogleLogout"
                                                                                                    : "strGoogleLogin");
}

bool SocialAuthenticationPopup::IsPlayerInSplashScreen() { return Scenes::Active() == SceneNames::SPLASH; }

void SocialAuthenticationPopup::StartLogin(Login login) {
  // The flag covers what the routine's handle can't: the backend may answer long after the routine
  // has ended.
  if (m_login || m_awaitingBackend) return;
  if (!Utility::CheckInternet()) return Dialogs::ShowNoInternet();
  m_login = StartRoutine(SyncThenLogin(login));
}

Routine SocialAuthenticationPopup::SyncThenLogin(Login login) {
  // Outside the splash scene, pending data is sent off before the account can change. The pause is
  // a fixed tenth of a second of real time, not tied to the end of the sync.
  if (!IsPlayerInSplashScreen()) {
    CustomDataManager::Instance()->SyncPendingData();
    co_await RealSeconds{0.1f};
  }
  (this->*login)();
}

void SocialAuthenticationPopup::LoginFB() {
  Providers().facebookAuthManager.LoginFB(
      BoundTo(*this, [this](const FacebookLoginResult& result) { AuthCallback(result); }));
}

void SocialAuthenticationPopup::LoginGoogle() {
  GoogleAuthManager& google = Providers().googleAuthManager;
  // A cancelled or failed sign-in raises no event and leaves the listener in place. Adding it
  // again on the next try would authenticate twice for one success.
  if (!google.OnConnected.Has(*this)) google.OnConnected.Add(*this, &SocialAuthenticationPopup::GoogleAuthCallback);
  google.LogIn();
}

void SocialAuthenticationPopup::LoginApple() {
  Log::Info("SocialAuthenticationPopup, Apple Login Clicked");
  AppleAuthManager* apple = Providers().appleAuthManager.get();
  if (!apple) return;
  if (!apple->OnUserConnected.Has(*this))
    apple->OnUserConnected.Add(*this, &SocialAuthenticationPopup::AppleAuthCallback);
  apple->Login();
}

void SocialAuthenticationPopup::AuthCallback(const FacebookLoginResult& result) {
  if (Providers().AcceptFacebookLogin(result)) {
    OfflineGSManager::Instance()->FBLogin(Service<IFacebook>().AccessToken(), AwaitBackend());
  }
}

void SocialAuthenticationPopup::GoogleAuthCallback(const GoogleUser& user) {
  AuthenticatePlayer(
      {user.userId, GSManager::SHARED_USER_PASSWORD(), user.displayName, Authentication_Type::GOOGLE, user.idToken});
  // The listener serves one success; left in place, it would also react to later sign-ins that
  // this popup didn't start.
  Providers().googleAuthManager.OnConnected.Remove(*this);
}

void SocialAuthenticationPopup::AppleAuthCallback(const AppleIdCredential& credential) {
  const std::string name = DisplayNameOf(credential);
  Log::Info("SocialAuthenticationpopup, AppleAuthCallback UserName - {}", name);
  AuthenticatePlayer(
      {credential.user, GSManager::SHARED_USER_PASSWORD(), name, Authentication_Type::APPLE, credential.identityToken});
  Providers().appleAuthManager->OnUserConnected.Remove(*this);
}

void SocialAuthenticationPopup::AuthenticatePlayer(ProviderAccount account) {
  OfflineGSManager& backend = *OfflineGSManager::Instance();
  Log::Info("Signing in with {} as {}; the backend is {}", EnumName(account.type), account.displayName,
            backend.IsBackendReady() ? "ready" : "not ready");
  // A ready backend gets the identity as an update of its user, otherwise the player is
  // authenticated with it. The log line above reads the account first, because either branch moves
  // it away.
  if (backend.IsBackendReady()) {
    backend.UpdateUserDetails(std::move(account), AwaitBackend());
  } else {
    backend.AuthenticatePlayer(std::move(account), AwaitBackend());
  }
}

// Call this only as an argument of the backend call: the flag then goes up before that call
// starts, so even an immediate answer finds it set and lowers it. An empty error means success;
// after any other the popup stays open for another try.
SignInCallback SocialAuthenticationPopup::AwaitBackend() {
  m_awaitingBackend = true;
  return BoundTo(*this, [this](const std::string& error) {
    m_awaitingBackend = false;
    Log::Info("The sign-in was answered: {}", error.empty() ? "success" : error);
    error.empty() ? ClosePopup() : Dialogs::ShowNoInternet();
  });
}

}  // namespace Quindle
