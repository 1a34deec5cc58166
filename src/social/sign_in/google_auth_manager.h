// The game's side of Google sign-in. `AuthenticationManager` owns it.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/outside/sign_in.h"

namespace Quindle {

class GoogleAuthManager : public Object {
 public:
  GoogleAuthManager();

  void Initialize();
  // By the player's data, so it holds until the local reset and not only until `LogOut`.
  static bool IsUserLoggegIn();
  // A failure or a cancellation is only logged.
  void LogIn();
  void LogOut();

  Event<const GoogleUser&> OnConnected;

 private:
  void OnAuthenticationFinished(const GoogleSignInResult& result) const;

  std::string webClientId;
  GoogleSignInConfiguration configuration;
};

}  // namespace Quindle
