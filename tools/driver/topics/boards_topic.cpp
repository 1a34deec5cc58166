// What a backend that answers the leaderboards with a great many rows costs the game: the frames' times from the tap on
// the page until it has shown each of its tabs, and the memory before, after the tabs, and back at home.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "driver/faults/generous_backend.h"
#include "driver/faults/hostile_http.h"
#include "driver/measures.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/scene/engine.h"
#include "services/local_services.h"
#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {
namespace {

constexpr int LEVEL = 24;
// How long the page is left to settle after the answer, and home after the page, in game seconds.
constexpr double SETTLE_SECONDS = 3;
// The stepped clock runs those seconds in a few milliseconds; the client frees a large answer, and gives its memory
// back, on a thread of its own in about a tenth of a second, which a player's seconds would give it many times over.
constexpr auto REAL_SECONDS_BEFORE_MEMORY = std::chrono::seconds(1);

long SettledResidentMb() {
  std::this_thread::sleep_for(REAL_SECONDS_BEFORE_MEMORY);
  return ResidentMb();
}

// From the start of one frame to the start of the next, while it listens; and the same without the time that is not the
// game's own: in process, the frame's wait for the backend, which only the stepped clock makes it wait; over HTTP, the
// harness's pause of a frame while the game waits for an answer.
class FrameTimes {
 public:
  explicit FrameTimes(std::function<double()> secondsWaited) : m_secondsWaited(std::move(secondsWaited)) {
    Engine::On(Phase::Services).Add(m_listener, [this] {
      const auto now = SteadyClock::now();
      const double waitedMs = m_secondsWaited() * 1000;
      if (m_last) {
        const double ms = std::chrono::duration<double, std::milli>(now - *m_last).count();
        m_ms.push_back(ms);
        m_ownMs.push_back(ms - (waitedMs - m_lastWaitedMs));
      }
      m_last = now;
      m_lastWaitedMs = waitedMs;
    });
  }
  void Stop() { Engine::On(Phase::Services).Remove(m_listener); }

  void Report(Json& report) const {
    Describe(m_ms, "frame", report);
    Describe(m_ownMs, "own", report);
  }

 private:
  static void Describe(std::vector<double> sorted, const std::string& prefix, Json& report) {
    std::ranges::sort(sorted);
    const auto at = [&](std::size_t permille) {
      return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * permille / 1000];
    };
    if (prefix == "frame") report.Set("frames", sorted.size());
    report.Set(
        prefix + "MeanMs",
        Rounded(sorted.empty() ? 0 : std::reduce(sorted.begin(), sorted.end()) / static_cast<double>(sorted.size())));
    report.Set(prefix + "MedianMs", Rounded(at(500)));
    report.Set(prefix + "P99Ms", Rounded(at(990)));
    report.Set(prefix + "WorstMs", Rounded(sorted.empty() ? 0 : sorted.back()));
    Json slowest = Json::Array();
    for (auto frame = sorted.rbegin(); frame != sorted.rend() && slowest.Size() < 5; ++frame)
      slowest.Push(Rounded(*frame));
    report.Set(prefix == "frame" ? "slowestMs" : "ownSlowestMs", std::move(slowest));
  }

  std::function<double()> m_secondsWaited;
  Object m_listener;
  std::optional<SteadyClock::time_point> m_last;
  double m_lastWaitedMs = 0;
  std::vector<double> m_ms;
  std::vector<double> m_ownMs;
};

void RunBoards(HarnessOptions options, const Command::Arguments& arguments) {
  const Generosity generosity{.rows = IntegerArgument(arguments.at("--rows")),
                              .rowBytes = IntegerArgument(arguments.at("--row-bytes")),
                              .firstRank = IntegerArgument(arguments.at("--first-rank"))};
  if (!options.level) options.level = LEVEL;
  options.noTutorial = true;
  const bool overHttp = arguments.at("--http") == "1";
  std::unique_ptr<HostileHttp> front = overHttp ? std::make_unique<HostileHttp>() : nullptr;
  if (front) options.backendUrl = front->Address();
  std::shared_ptr<GenerousBackend> backend;
  const EmbeddedTransport* transport = nullptr;
  options.beforeBoot = [&] {
    if (!backend) backend = std::make_shared<GenerousBackend>(generosity);
    if (front) return front->Serve(backend);
    auto embedded = std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true);
    transport = embedded.get();
    ProvideLocalServices(std::move(embedded));
  };
  Harness game(options);
  game.Run("home\nwait 2");
  Json report = Json::Object({{"rows", generosity.rows},
                              {"overHttp", overHttp},
                              {"answerMb", Rounded(static_cast<double>(backend->AnswerBytes()) / (1024 * 1024))},
                              {"rssBeforeMb", ResidentMb()}});

  auto frames =
      std::make_unique<FrameTimes>([&] { return transport ? transport->SecondsWaited() : game.SecondsPaced(); });
  game.Run("tap LeaderboardTab");
  game.Until([] { return LeaderboardDBManager::Instance() && LeaderboardDBManager::Instance()->DataLoaded(); },
             "the rankings");
  game.Wait(SETTLE_SECONDS);
  // As a player looks through the tabs.
  for (const char* tab : {"CountryTab", "ClansTab", "FriendsTab", "PlayersTab", "WorldTab"}) {
    game.Tap(tab);
    game.Wait(SETTLE_SECONDS);
  }
  frames->Stop();
  frames->Report(report);
  report.Set("readingMs", Rounded(backend->SecondsReading() * 1000));
  report.Set("rssShownMb", SettledResidentMb());
  const LeaderboardDBManager& boards = *LeaderboardDBManager::Instance();
  report.Set("held", Json::Object({{"world", boards.WorldLbList().size()},
                                   {"country", boards.CountryLbList().size()},
                                   {"friends", boards.FBLbList().size()},
                                   {"clans", boards.ClanLBList().size()}}));
  if (const std::string& shot = arguments.at("--shot"); !shot.empty()) game.Shot(shot);

  game.Run("home");
  game.Wait(SETTLE_SECONDS);
  report.Set("rssHomeMb", SettledResidentMb());
  fmt::print("{}\n", report.Dump());
}

}  // namespace

void AddBoardsTopic(Topics& topics) {
  topics.commands.push_back(
      {"boards",
       "A backend that answers the leaderboards with a great many rows; a JSON line reports the frames' times from the "
       "tap on the page until each of its tabs has been shown, the time spent reading the answer, the rows held, and "
       "the "
       "memory before, after the tabs and back at home",
       {{"--rows", "How many, over the four lists", "100000"},
        {"--row-bytes", "About how large each is", "506"},
        {"--first-rank", "The rank of each list's first row", "1"},
        {"--shot", "A picture of the page with the rows", ""},
        {"--http", "Over HTTP, on a loopback port, at the pace of real time", {}, true}},
       RunBoards});
}

}  // namespace Quindle
