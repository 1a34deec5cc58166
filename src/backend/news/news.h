// The news topics of content/backend/news.json, in the connect answer and on request.
#pragma once

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddNews(Catalogue& catalogue);

}  // namespace Quindle::Backend
