// "GetOffers": for each slot that is asked for, the first offer of content/backend/offers.json that suits the player.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddOffers(Catalogue& catalogue);

}  // namespace Quindle::Backend
