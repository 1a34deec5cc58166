// The sign-in conversations with the backend. `OfflineGSManager` owns it and documents each.
#pragma once

#include <functional>

#include "core/account/provider_account.h"
#include "platform/base/event.h"

namespace Quindle {

struct BackendResponse;

class AccountSignIn : public Object {
 public:
  struct Attempt {
    ProviderAccount account;
    SignInCallback callback;
    // An attempt registers at most once.
    bool hasRegistered = false;
  };

  void DeviceAuthetication(SignInCallback callback);
  void FBLogin(const std::string& accessToken, SignInCallback callback);
  void AuthenticatePlayer(Attempt attempt);
  void UpdateUserDetails(Attempt attempt);
  // Whether a sign-in has been sent and not yet answered.
  bool IsUnderWay() const { return m_underWay > 0; }

  // Before the caller's callback.
  Event<> SignedIn;
  // After it, once the provider's marks are in the save store.
  Event<> ProviderConnected;

 private:
  void RegisterAndAuthPlayer(Attempt attempt);
  void ClaimUserName(const char* request, const char* passwordAttribute, Attempt attempt);
  void OnAuthenticationAnswer(Attempt attempt, const BackendResponse& response);
  void Succeed(const SignInCallback& callback);
  // The answer's handler, the sign-in counted as under way until then.
  std::function<void(const BackendResponse&)> Answered(std::function<void(const BackendResponse&)> handler);

  int m_underWay = 0;
};

}  // namespace Quindle
