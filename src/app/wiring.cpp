#include "app/wiring.h"

#include "app/app_options.h"
#include "app/outside_services.h"

namespace Quindle {

void RegisterGame() {}

void ProvideServices(const AppOptions& options) { ProvideOutsideServices(options.backendUrl, options.stepped); }

}  // namespace Quindle
