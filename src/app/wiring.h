// The one place that knows every folder: what a launch registers, and which services it is given.
#pragma once

namespace Quindle {

struct AppOptions;

// Every scene, template and popup. It only fills tables.
void RegisterGame();
// The implementations behind Service<I>().
void ProvideServices(const AppOptions& options);

}  // namespace Quindle
