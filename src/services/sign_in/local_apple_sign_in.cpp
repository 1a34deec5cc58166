/*
 * Both requests put their answers in m_answers, and the callbacks run when Update is called. A
 * login goes through the provider's dialog first; a credential state depends only on whether the
 * user id is empty.
 */
#include "services/sign_in/local_apple_sign_in.h"

#include <utility>

#include "services/sign_in/local_provider.h"

namespace Quindle {

void LocalAppleSignIn::LoginWithAppleId(bool includeFullName,
                                        std::function<void(const std::optional<AppleIdCredential>&)> callback) {
  AskForProviderLogin(SignInProvider::Apple, [=, this](const ProviderLogin& login) {
    std::optional<AppleIdCredential> credential;
    if (login.session) {
      credential = {.user = login.session->providerUserId, .identityToken = login.session->providerToken};
      if (includeFullName) credential->givenName = login.session->name;
    }
    m_answers.push_back([callback, credential] { callback(credential); });
  });
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId,
                                          std::function<void(std::optional<AppleCredentialState>)> callback) {
  const auto state = userId.empty() ? AppleCredentialState::NotFound : AppleCredentialState::Authorized;
  m_answers.push_back([callback = std::move(callback), state] { callback(state); });
}

void LocalAppleSignIn::Update() {
  // Taking the list out first lets a callback ask again: the new answer waits for the next Update
  // instead of growing the list being walked.
  for (const auto& answer : std::exchange(m_answers, {})) answer();
}

}  // namespace Quindle
