// A player as a sign-in provider vouches for them. All but the display name is a credential: never log it.
#pragma once

#include <functional>
#include <string>

#include "platform/data/enum_names.h"

namespace Quindle {

enum class Authentication_Type { GOOGLE, APPLE, FACEBOOK };
QUINDLE_ENUM_NAMES(Authentication_Type, GOOGLE, APPLE, FACEBOOK)

struct ProviderAccount {
  // The provider's user id.
  std::string uName;
  std::string password;
  std::string displayName;
  Authentication_Type type = Authentication_Type::GOOGLE;
  std::string providerToken;
};

// Called exactly once: with the empty text on success, else with the error.
using SignInCallback = std::function<void(const std::string& error)>;

}  // namespace Quindle
