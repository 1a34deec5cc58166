// The local stand-in for a sign-in provider: a dialog takes a name and a passphrase, and the game's backend checks them
// and issues the token.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/data/record.h"

namespace Quindle {

enum class SignInProvider { Facebook, Google, Apple };
QUINDLE_ENUM_NAMES(SignInProvider, Facebook, Google, Apple)

struct ProviderSession {
  std::string providerUserId;
  std::string providerToken;
  std::string name;
};
QUINDLE_RECORD(ProviderSession, providerUserId, providerToken, name)

struct ProviderLogin {
  // None after a cancellation, or with `error` after a failure.
  std::optional<ProviderSession> session;
  std::string error;

  bool Cancelled() const { return !session && error.empty(); }
};

// Answers once, in a later frame. While a dialog is open a second call is answered as cancelled.
void AskForProviderLogin(SignInProvider provider, std::function<void(const ProviderLogin&)> callback);

}  // namespace Quindle
