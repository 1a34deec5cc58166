// The ways into an account: by device, by user name (a Google or Apple user id) and by Facebook token; registration,
// and the change of an account's names.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddSignIn(Catalogue& catalogue);

// A device that comes back with the token of an account that its id used to open gives that account its secret.
void AdoptDeviceSecret(Request& request);

}  // namespace Quindle::Backend
