// Google sign-in, stood in for by the local provider. It keeps no log-in: every sign-in asks.
#pragma once

#include "platform/outside/sign_in.h"
#include "services/sign_in/local_provider.h"

namespace Quindle {

class LocalGoogleSignIn final : public IGoogleSignIn {
 public:
  void SignIn(const GoogleSignInConfiguration& configuration,
              std::function<void(const GoogleSignInResult&)> callback) override {
    AskForProviderLogin(SignInProvider::Google, [configuration, callback](const ProviderLogin& login) {
      if (!login.session) return callback({std::nullopt, login.Cancelled(), "NetworkError", login.error});
      callback({GoogleUser{login.session->providerUserId, configuration.requestProfile ? login.session->name : "",
                           configuration.requestIdToken ? login.session->providerToken : ""}});
    });
  }

  void SignOut() override {}
};

}  // namespace Quindle
