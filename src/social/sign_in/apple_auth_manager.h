// The game's side of Sign in with Apple. `AuthenticationManager` has a slot for it, which this build leaves empty.
#pragma once

#include <functional>
#include <string>

#include "platform/base/event.h"
#include "platform/outside/sign_in.h"

namespace Quindle {

class AppleAuthManager : public Object {
 public:
  using StateCallback = std::function<void(AppleCredentialState)>;

  static bool IsCurrentPlatformSupported();
  static bool IsUserLoggedIn();

  // Asks for the credential's state when the player is signed in. Errors, here and in `Login`, are dropped.
  void Initialize(const std::string& userId, StateCallback callback);
  void GetCredentialState(const std::string& userId, StateCallback callback);
  void Login();
  // Once a frame: answers arrive here.
  void Update();

  Event<const AppleIdCredential&> OnUserConnected;

 private:
  // Null on a platform without Apple sign-in.
  IAppleSignIn* appleAuthManager = nullptr;
};

}  // namespace Quindle
