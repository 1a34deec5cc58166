// quindle-server: the game's backend, for several players.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "backend/http/http_front.h"
#include "backend/server.h"
#include "backend/status_lines.h"
#include "platform/base/log.h"

namespace Quindle::Backend {
namespace {

constexpr auto STATUS_EVERY = std::chrono::minutes(1);

// The command line is parsed straight into these fields, so each initial value is also the default
// shown in the help. Sizes and times are plain integers in the option's unit, and Serve converts
// them into FrontLimits.
struct Arguments {
  std::string host = "127.0.0.1";
  int port = 8420;
  int maxPlayers = 1000;
  FrontLimits limits;
  // Bytes to whole megabytes, rounded down: 268435456 >> 20 is 256. Serve shifts back by the same
  // 20.
  int memoryBudgetMegabytes = static_cast<int>(FrontLimits().memoryBudget >> 20);
  int idleSeconds = static_cast<int>(FrontLimits().idleTimeout / std::chrono::seconds(1));
  int rateGraceSeconds = static_cast<int>(FrontLimits().rateGrace / std::chrono::seconds(1));
  std::vector<std::string> trustedProxies;
  std::string contentFolder = Resources::DefaultFolder();
  // Stays empty unless --bundle is given, because the fallback depends on --content, which is
  // known only after parsing.
  std::optional<std::string> bundleFile;
  ServerOptions options;
};

// Runs until SIGINT or SIGTERM and then returns normally. A failed start throws, and main turns
// that into a message and exit code 1.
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
  // Raising the soft limit up to the hard one needs no privilege. If either call fails, the server
  // goes on with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
  }

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A blocked signal stays pending, so one that arrives during the start is picked up by the first
  // sigtimedwait.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  FrontLimits& limits = arguments.limits;
  limits.polls = arguments.maxPlayers;
  // Only ever raised: for 1000 players, a limit of 300 becomes 1000 and one of 5000 stays.
  limits.waitingRequests = std::max(limits.waitingRequests, arguments.maxPlayers);
  // The cast comes before the shift, since the largest value allowed, 1 << 20 megabytes, is 2^40
  // bytes and overflows an int.
  limits.memoryBudget = static_cast<std::size_t>(arguments.memoryBudgetMegabytes) << 20;
  limits.idleTimeout = std::chrono::seconds(arguments.idleSeconds);
  limits.rateGrace = std::chrono::seconds(arguments.rateGraceSeconds);
  std::vector<AddressRange> proxies;
  for (const std::string& text : arguments.trustedProxies) {
    const std::optional<AddressRange> range = AddressRange::Parse(text);
    // One unreadable entry stops the start, instead of leaving a proxy out unnoticed.
    if (!range) throw std::runtime_error("not an address or a range of them: " + text);
    proxies.push_back(*range);
  }
  limits.trustedProxies = TrustedProxies(std::move(proxies));

  // `options` is moved from here and must not be read afterwards. The server is declared before
  // the front, so it is destroyed after it.
  Server server(std::move(options));
  HttpFront front(server, limits);
  const std::optional<int> port = front.Listen(arguments.host, arguments.port);
  if (!port) throw std::runtime_error(fmt::format("cannot listen on {}:{}", arguments.host, arguments.port));
  const bool ip6 = arguments.host.find(':') != std::string::npos;
  const std::string url = fmt::format("http://{}{}{}:{}", ip6 ? "[" : "", arguments.host, ip6 ? "]" : "", *port);
  fmt::print("Listening on {}\n", url);
  // Output to a pipe or file is buffered, so without this a program waiting for the address might
  // not see it while the server runs.
  std::fflush(stdout);
  Log::Info("{}", StartLine(url, limits));

  // A line a minute until a signal ends the server.
  FrontCounts before = front.Counts();
  // `next` moves on by a fixed step from its own last value, not from the current time, so the
  // delay of writing a line doesn't add up.
  for (auto next = std::chrono::steady_clock::now() + STATUS_EVERY;;) {
    // A late turn would make the wait negative. sigtimedwait rejects that with EINVAL, and the
    // loop would then spin without end.
    const auto wait = std::max(next - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
    // Whole seconds and the rest apart, as tv_nsec must stay below a second: 59.25 s becomes 59
    // and 250000000.
    const timespec patience{
        .tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(wait).count()),
        .tv_nsec = static_cast<long>((wait % std::chrono::seconds(1)) / std::chrono::nanoseconds(1))};
    if (sigtimedwait(&stopSignals, nullptr, &patience) >= 0) return;
    // EAGAIN means that the time is up. After another error, such as EINTR, the wait is worked out
    // again from the same `next`, so the minute doesn't start over.
    if (errno != EAGAIN) continue;
    const FrontCounts now = front.Counts();
    Log::Info("{}", MinuteLine(before, now, server.Pushes().ConnectedPlayers()));
    // Each line thus covers the time since the line before it, not since the start.
    before = now;
    next += STATUS_EVERY;
  }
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
  command.add_option("--host", arguments.host, "The address to listen on, IPv4 or IPv6; :: takes both")
      ->capture_default_str();
  command.add_option("--players", arguments.maxPlayers, "How many long polls are held at once")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  Quindle::Backend::FrontLimits& limits = arguments.limits;
  command.add_option("--connections", limits.connections, "How many connections may be open at once")
      ->check(CLI::Range(1, 1000000))
      ->capture_default_str();
  command
      .add_option("--connections-per-address", limits.connectionsPerAddress,
                  "How many connections one network address may hold open")
      ->check(CLI::Range(1, 10000))
      ->capture_default_str();
  command.add_option("--polls-per-address", limits.pollsPerAddress, "How many long polls one address may hold")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  command
      .add_option("--working-per-address", limits.workingPerAddress,
                  "How many of the request workers one address may keep busy")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  command
      .add_option("--memory-budget", arguments.memoryBudgetMegabytes,
                  "The megabytes of request bodies and answers held at once")
      ->check(CLI::Range(16, 1 << 20))
      ->capture_default_str();
  command
      .add_option("--idle-timeout", arguments.idleSeconds,
                  "The seconds a kept connection may wait for its next request")
      ->check(CLI::Range(1, 3600))
      ->capture_default_str();
  command
      .add_option("--minimum-rate", limits.minimumRate,
                  "The bytes a second that a client must send of a head or a body after the grace; 0 for none")
      ->check(CLI::Range(0, 1 << 30))
      ->capture_default_str();
  command
      .add_option("--rate-grace", arguments.rateGraceSeconds,
                  "The seconds from the start of a head or a body before the minimum rate applies")
      ->check(CLI::Range(0, 3600))
      ->capture_default_str();
  // A list option would otherwise take several values after one flag. This way each flag takes
  // one, and repeated flags add to the list.
  command
      .add_option("--trusted-proxy", arguments.trustedProxies,
                  "ADDRESS[/BITS] of a proxy whose X-Forwarded-For names the client; repeatable")
      ->allow_extra_args(false);
  command.add_option("--content", arguments.contentFolder, "The built content, with the backend's data and pictures");
  command.add_option("--bundle", arguments.bundleFile, "The content bundle to serve, instead of the built one")
      ->check(CLI::ExistingFile);
  command.add_flag("--development", arguments.options.development, "Accept the server-time tester's requests");

  try {
    command.parse(argc, argv);
    Quindle::Backend::Serve(std::move(arguments));
    return 0;
  } catch (const CLI::Success& help) {
    // --help arrives here as an exception. CLI::Success is a std::exception too, so this handler
    // must stand first, or the help would be reported as a failure.
    return command.exit(help);
  } catch (const std::exception& failure) {
    // Wrong options end here as well as failures from Serve, all with exit code 1.
    fmt::print(stderr, "quindle-server: {}\n", failure.what());
    return 1;
  }
}
