// What a backend that answers the leaderboards with a great many rows costs the game: the frames' times from the tap on
// the page until it has shown each of its tabs, and the memory before, after the tabs, and back at home.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <vector>

#include "driver/faults/generous_backend.h"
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

// From the start of one frame to the start of the next, while it listens.
class FrameTimes {
 public:
  FrameTimes() {
    Engine::On(Phase::Services).Add(m_listener, [this] {
      const auto now = SteadyClock::now();
      if (m_last) m_ms.push_back(std::chrono::duration<double, std::milli>(now - *m_last).count());
      m_last = now;
    });
  }
  void Stop() { Engine::On(Phase::Services).Remove(m_listener); }

  void Report(Json& report) const {
    std::vector<double> sorted = m_ms;
    std::ranges::sort(sorted);
    const auto at = [&](std::size_t permille) {
      return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * permille / 1000];
    };
    report.Set("frames", sorted.size());
    report.Set(
        "frameMeanMs",
        Rounded(sorted.empty() ? 0 : std::reduce(sorted.begin(), sorted.end()) / static_cast<double>(sorted.size())));
    report.Set("frameMedianMs", Rounded(at(500)));
    report.Set("frameP99Ms", Rounded(at(990)));
    report.Set("frameWorstMs", Rounded(sorted.empty() ? 0 : sorted.back()));
    Json slowest = Json::Array();
    for (auto frame = sorted.rbegin(); frame != sorted.rend() && slowest.Size() < 5; ++frame)
      slowest.Push(Rounded(*frame));
    report.Set("slowestMs", std::move(slowest));
  }

 private:
  Object m_listener;
  std::optional<SteadyClock::time_point> m_last;
  std::vector<double> m_ms;
};

void RunBoards(HarnessOptions options, const Command::Arguments& arguments) {
  const Generosity generosity{.rows = IntegerArgument(arguments.at("--rows")),
                              .rowBytes = IntegerArgument(arguments.at("--row-bytes")),
                              .firstRank = IntegerArgument(arguments.at("--first-rank"))};
  if (!options.level) options.level = LEVEL;
  options.noTutorial = true;
  std::shared_ptr<GenerousBackend> backend;
  options.beforeBoot = [&] {
    if (!backend) backend = std::make_shared<GenerousBackend>(generosity);
    ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
  };
  Harness game(options);
  game.Run("home\nwait 2");
  Json report = Json::Object({{"rows", generosity.rows},
                              {"answerMb", Rounded(static_cast<double>(backend->AnswerBytes()) / (1024 * 1024))},
                              {"rssBeforeMb", ResidentMb()}});

  auto frames = std::make_unique<FrameTimes>();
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
  report.Set("rssShownMb", ResidentMb());
  const LeaderboardDBManager& boards = *LeaderboardDBManager::Instance();
  report.Set("held", Json::Object({{"world", boards.WorldLbList().size()},
                                   {"country", boards.CountryLbList().size()},
                                   {"friends", boards.FBLbList().size()},
                                   {"clans", boards.ClanLBList().size()}}));
  if (const std::string& shot = arguments.at("--shot"); !shot.empty()) game.Shot(shot);

  game.Run("home");
  game.Wait(SETTLE_SECONDS);
  report.Set("rssHomeMb", ResidentMb());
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
        {"--shot", "A picture of the page with the rows", ""}},
       RunBoards});
}

}  // namespace Quindle
