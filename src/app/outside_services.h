// Chooses the launch's backend, and installs it with the other outside services.
#pragma once

#include <string>

namespace Quindle {

// With an empty `backendUrl` the backend runs inside the game, on a database in the data folder. For a `stepped` run it
// answers on the very next frame, and hashes passwords cheaply. Call it once the data folder is set.
void ProvideOutsideServices(const std::string& backendUrl, bool stepped);

}  // namespace Quindle
