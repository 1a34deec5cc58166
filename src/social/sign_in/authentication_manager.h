// Owns the managers of the sign-in providers. One lives for the whole launch, from the first scene on.
#pragma once

#include <memory>

#include "core/account/account_roles.h"
#include "platform/scene/singleton.h"
#include "social/sign_in/apple_auth_manager.h"
#include "social/sign_in/facebook_auth_manager.h"
#include "social/sign_in/google_auth_manager.h"

namespace Quindle {

class AuthenticationManager final : public Singleton<AuthenticationManager>, public ISocialSignIn {
 public:
  static void Init() { EnsureInstance("AuthenticationManager"); }

  bool IsFacebookLoggedIn() const override { return FacebookAuthManager::IsLoggedIn(); }
  void ConnectFacebook() override;
  void SetUserProperties() override { facebookAuthManager.SetUserProperties(); }

  // The first step after any Facebook log-in. True, with the friends asked for, when the player is logged in; otherwise
  // a failure has been shown, and a cancellation ignored.
  bool AcceptFacebookLogin(const FacebookLoginResult& result);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  GoogleAuthManager googleAuthManager;
  FacebookAuthManager facebookAuthManager{*this};
  // Stays empty: Apple sign-in is not offered.
  std::unique_ptr<AppleAuthManager> appleAuthManager;
};

}  // namespace Quindle
