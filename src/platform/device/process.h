// Starts the desktop's own programs.
#pragma once

#include <string>
#include <vector>

namespace Quindle {

// Runs a program from the search path with exactly these arguments, never through a shell, and does not wait for it.
// False when it cannot be started.
bool StartProcess(std::vector<std::string> command);

}  // namespace Quindle
