// The Facebook manager on a kept-alive node of its own, for use without `AuthenticationManager`.
#pragma once

#include "platform/scene/singleton.h"
#include "social/sign_in/facebook_auth_manager.h"

namespace Quindle {

class FacebookSDKManager final : public Singleton<FacebookSDKManager>, public FacebookAuthManager {
 public:
  FacebookSDKManager() : FacebookAuthManager(static_cast<Component&>(*this)) {}

  void InitFacebook() { Initialize(); }
  void Logout() { LogOut(); }

  void OnCreate() override {
    if (ClaimInstance()) GetNode().KeepAlive();
  }
  void OnStart() override { InitFacebook(); }
};

}  // namespace Quindle
