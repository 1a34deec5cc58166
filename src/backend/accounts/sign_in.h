// The ways into an account: by device, by user name (a Google or Apple user id) and by Facebook token; registration,
// and the change of an account's names.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddSignIn(Catalogue& catalogue);

}  // namespace Quindle::Backend
