// quindle-server: the game's backend, for several players.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>

#include "backend/http/http_front.h"
#include "backend/server.h"

namespace Quindle::Backend {
namespace {

struct Arguments {
  std::string host = "127.0.0.1";
  int port = 8420;
  int maxPlayers = 1000;
  int connectionsPerAddress = FrontLimits().connectionsPerAddress;
  std::string contentFolder = Resources::DefaultFolder();
  std::optional<std::string> bundleFile;
  ServerOptions options;
};

void Serve(Arguments arguments) {
  ServerOptions& options = arguments.options;
  if (!options.content.Open(arguments.contentFolder)) {
    throw std::runtime_error("no built content in " + arguments.contentFolder);
  }
  options.bundleFile = arguments.bundleFile.value_or(arguments.contentFolder + "/bundle.zip");
  options.flushCommits = true;
  // The database is for this user's eyes only.
  umask(0077);
  // Each connection is a descriptor, and a held poll costs no more than that.
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
  }

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Server server(std::move(options));
  FrontLimits limits;
  limits.polls = arguments.maxPlayers;
  limits.connectionsPerAddress = arguments.connectionsPerAddress;
  limits.waitingRequests = std::max(limits.waitingRequests, arguments.maxPlayers);
  HttpFront front(server, limits);
  const std::optional<int> port = front.Listen(arguments.host, arguments.port);
  if (!port) throw std::runtime_error(fmt::format("cannot listen on {}:{}", arguments.host, arguments.port));
  fmt::print("Listening on http://{}:{}\n", arguments.host, *port);
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace Quindle::Backend

int main(int argc, char** argv) {
  Quindle::Backend::Arguments arguments;
  CLI::App command("The backend of Quindle Pets", "quindle-server");
  command.add_option("--db", arguments.options.databaseFile, "The database file; created if need be")->required();
  command.add_option("--port", arguments.port, "0 takes any free port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  command.add_option("--host", arguments.host, "The address to listen on")->capture_default_str();
  command.add_option("--players", arguments.maxPlayers, "How many long polls are held at once")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  command
      .add_option("--connections-per-address", arguments.connectionsPerAddress,
                  "How many connections one network address may hold open")
      ->check(CLI::Range(1, 10000))
      ->capture_default_str();
  command.add_option("--content", arguments.contentFolder, "The built content, with the backend's data and pictures");
  command.add_option("--bundle", arguments.bundleFile, "The content bundle to serve, instead of the built one")
      ->check(CLI::ExistingFile);
  command.add_flag("--development", arguments.options.development, "Accept the server-time tester's requests");

  try {
    command.parse(argc, argv);
    Quindle::Backend::Serve(std::move(arguments));
    return 0;
  } catch (const CLI::Success& help) {
    return command.exit(help);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "quindle-server: {}\n", failure.what());
    return 1;
  }
}
