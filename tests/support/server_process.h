// A real quindle-server on a free loopback port, with a database of its own. It is killed with this object.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/temporary_folder.h"

namespace Quindle {

class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments = {}) : m_arguments(std::move(arguments)) { Start(); }
  ~ServerProcess() { Kill(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
  std::string DatabaseFile() const { return m_folder.Path() + "/server.db"; }

  // After a kill: again on the same port and database.
  void Start() {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("quindle-server"),
                                   "--db",
                                   DatabaseFile(),
                                   "--port",
                                   std::to_string(m_port),
                                   "--players",
                                   "8"};
    words.insert(words.end(), m_arguments.begin(), m_arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0 || (m_pid = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      // Else it would hold on to a running game's lock of its data folder.
      closefrom(STDERR_FILENO + 1);
      execv(argv[0], argv.data());
      _exit(1);
    }
    close(output[1]);
    FILE* announcement = fdopen(output[0], "r");
    const bool listening = std::fscanf(announcement, "Listening on http://127.0.0.1:%d", &m_port) == 1;
    std::fclose(announcement);
    if (!listening) throw std::runtime_error("quindle-server did not start");
  }

  // Connections are still accepted, but never answered.
  void Hang() const {
    if (m_pid > 0) kill(m_pid, SIGSTOP);
  }

  void Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
  }

 private:
  TemporaryFolder m_folder;
  std::vector<std::string> m_arguments;
  int m_port = 0;
  pid_t m_pid = 0;
};

}  // namespace Quindle
