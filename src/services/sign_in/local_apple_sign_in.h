// Sign in with Apple, stood in for by the local provider, which never revokes an identity.
#pragma once

#include "platform/outside/sign_in.h"

namespace Quindle {

class LocalAppleSignIn final : public IAppleSignIn {
 public:
  bool IsCurrentPlatformSupported() const override { return true; }
  void LoginWithAppleId(bool includeFullName,
                        std::function<void(const std::optional<AppleIdCredential>&)> callback) override;
  void GetCredentialState(const std::string& userId,
                          std::function<void(std::optional<AppleCredentialState>)> callback) override;
  void Update() override;

 private:
  std::vector<std::function<void()>> m_answers;
};

}  // namespace Quindle
