// Founding, finding, joining, leading and leaving clans.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddClans(Catalogue& catalogue);

}  // namespace Quindle::Backend
