// What a game needs after every sign-in beside its progress: the update record, the events' configuration, the content
// bundle's whereabouts, and whatever other topics add through `Catalogue::connectData`.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddAdditionalData(Catalogue& catalogue);

}  // namespace Quindle::Backend
