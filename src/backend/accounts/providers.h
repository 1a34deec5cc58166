// The local stand-in for the sign-in providers. An identity is a name and a passphrase at one provider; the first
// log-in creates it. It is no game account: its token is what proves, to the sign-in requests, who the player is.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

struct ProviderIdentity {
  std::string id;
  // "facebook", "google" or "apple".
  std::string provider;
  std::string name;
};

void AddProviders(Catalogue& catalogue);

// The identity whose token is in that attribute. Refuses with {"DETAILS": "NOTAUTHENTICATED"} when there is none.
ProviderIdentity RequireIdentity(Request& request, std::string_view tokenAttribute);

}  // namespace Quindle::Backend
