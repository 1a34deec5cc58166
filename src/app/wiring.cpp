#include "app/wiring.h"

#include "app/app_options.h"

namespace Quindle {

void RegisterGame() {}

void ProvideServices([[maybe_unused]] const AppOptions& options) {}

}  // namespace Quindle
