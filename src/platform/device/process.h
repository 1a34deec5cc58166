// Starts the desktop's own programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quindle {

// Runs a program from the search path with exactly these arguments, never through a shell, and does not wait for it.
// False when it cannot be started. `ended`, when given, runs on a thread of its own once the program has ended, told
// whether it exited with status 0.
bool StartProcess(std::vector<std::string> command, std::function<void(bool succeeded)> ended = {});

}  // namespace Quindle
