#include "platform/device/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Quindle {

bool StartProcess(std::vector<std::string> command, std::function<void(bool succeeded)> ended) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // A browser may outlive the game, so it is reaped on the side.
  std::thread([child, ended = std::move(ended)] {
    int status = 0;
    const bool reaped = waitpid(child, &status, 0) == child;
    if (ended) ended(reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }).detach();
  return true;
}

}  // namespace Quindle
