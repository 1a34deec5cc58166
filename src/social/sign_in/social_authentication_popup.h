// SOCIAL_AUTHENTICATION_POPUP, the cloud save: signs the player in with a provider and ties that identity to a backend
// account. What follows a success is up to the listeners of `OfflineGSManager::OnUserConnectedToGS`.
#pragma once

#include "core/account/provider_account.h"
#include "core/popups/base_popup.h"
#include "platform/outside/sign_in.h"

namespace Quindle {

class SocialAuthenticationPopup final : public BasePopup {
 public:
  void OnFBLoginButton() { StartLogin(&SocialAuthenticationPopup::LoginFB); }
  void OnGoogleLoginButton() { StartLogin(&SocialAuthenticationPopup::LoginGoogle); }
  void OnAppleLoginButton() { StartLogin(&SocialAuthenticationPopup::LoginApple); }

  void OnStart() override { UpdateUIOnStart(); }

  Ref<Node> facebookSigninButton;
  Ref<Node> googleSinginButton;
  Ref<Node> appleSinginButton;

 private:
  using Login = void (SocialAuthenticationPopup::*)();

  void UpdateUIOnStart();
  void StartLogin(Login login);
  Routine SyncThenLogin(Login login);

  void LoginFB();
  void LoginGoogle();
  void LoginApple();
  void AuthCallback(const FacebookLoginResult& result);
  void GoogleAuthCallback(const GoogleUser& user);
  void AppleAuthCallback(const AppleIdCredential& credential);

  void AuthenticatePlayer(ProviderAccount account);
  SignInCallback AwaitBackend();
  static bool IsPlayerInSplashScreen();

  RoutineHandle m_login;
  bool m_awaitingBackend = false;
};

void SocialAuthenticationPopupLayout(Node& root);

}  // namespace Quindle
