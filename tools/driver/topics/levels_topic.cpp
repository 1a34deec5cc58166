// The `levels` command: the bot plays each level many times, in several processes.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <thread>

#include "core/player/local_data_manager.h"
#include "driver/level/level_play.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "level/level_manager.h"
#include "platform/base/random.h"
#include "platform/data/prefs.h"

namespace Quindle {
namespace {

// A batch is one process and one launch. Its size is fixed, so that the results do not depend on the number of jobs.
constexpr int BATCH_PLAYS = 10;

// Travels from worker to parent as raw bytes, so it must stay trivially copyable. It starts as an
// Error, and turns into something else only when a play ends or hangs.
struct Outcome {
  // The order matters: PlayBatch treats what is below Loss as a broken game.
  enum class Kind { Error, Hang, Loss, Win };
  Kind kind = Kind::Error;
  int score = 0;
  int stars = 0;
  int limitLeft = 0;
  float goalsDone = 0;
  double gameSeconds = 0;
  double cpuSeconds = 0;
};

// Plays count from 0 within the level, across batches; messages add 1.
struct Batch {
  int level;
  int firstPlay;
  int plays;
};

// Every play meets the same player: one of middling skill who has never won this level.
Outcome PlayOnce(Harness& game, int number, std::uint64_t seed) {
  // Plays of a batch share one game, so what the former play left behind has to go.
  for (const std::string& key : {std::string("SkillPoints"), fmt::format("Score{}", number)}) Prefs::DeleteKey(key);
  LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(number);
  // Seeded right before the level starts, so that the random numbers used by earlier plays do not
  // matter.
  Random::Seed(seed);
  JumpIntoLevel(game);
  PlayLevel(game, seed);
  const LevelManager& level = CurrentLevel();
  // A play that returns without a win is a loss; errors and hangs come as exceptions. The two
  // times are filled in by the caller.
  return {.kind = level.gameStatus() == GameState::Win ? Outcome::Kind::Win : Outcome::Kind::Loss,
          .score = level.score.Score(),
          .stars = level.score.Stars(),
          .limitLeft = level.MovesLeft,
          .goalsDone = level.goals.GetPercentTargetsCompleted(false)};
}

void PlayBatch(HarnessOptions options, const Batch& batch, int pipe) {
  // Workers run side by side and must not share the caller's folder.
  options.dataFolder.clear();
  options.level = batch.level;
  options.offline = options.noTutorial = true;
  std::optional<Harness> game;
  for (int play = batch.firstPlay; play < batch.firstPlay + batch.plays; ++play) {
    // Taken before a launch that may be needed, so its processor time counts for this play, while
    // the game seconds start after it.
    const std::clock_t cpuBefore = std::clock();
    if (!game) game.emplace(options);
    const double secondsBefore = game->Seconds();
    Outcome outcome;
    try {
      // Depends on the play's number in the level and not on the worker: seed 2 and play 13 give
      // 2,000,019.
      outcome = PlayOnce(*game, batch.level, options.seed * 1'000'003 + play);
    } catch (const Failure& failure) {
      // Hang is a kind of Failure, so the cast tells the two apart.
      outcome.kind = dynamic_cast<const Hang*>(&failure) ? Outcome::Kind::Hang : Outcome::Kind::Error;
      fmt::print(stderr, "level {}, seed {}, play {}: {}\n", batch.level, options.seed, play + 1, failure.what());
    }
    outcome.gameSeconds = game->Seconds() - secondsBefore;
    outcome.cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // After an error or a hang the game's state is unknown, so the next play launches a new one.
    if (outcome.kind < Outcome::Kind::Loss) game.reset();
    if (write(pipe, &outcome, sizeof outcome) != sizeof outcome) return;
  }
}

struct Worker {
  Batch batch;
  int pipe;
};

std::pair<pid_t, Worker> StartWorker(const HarnessOptions& options, const Batch& batch) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw Failure("cannot make a pipe");
  // Otherwise the child would inherit buffered text, and it could come out twice.
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw Failure("cannot start a process");
  if (process == 0) {
    // The child must end here; returning would have it carry on the parent's loop and start
    // workers of its own.
    Guarded("a batch of plays", [&] { PlayBatch(options, batch, ends[1]); });
    _exit(0);
  }
  // Closed before the next fork, so no other worker inherits it, and reading ends when this worker
  // is gone.
  close(ends[1]);
  return {process, {batch, ends[0]}};
}

// The plays that a crashed worker did not report count as errors.
void Collect(const Worker& worker, std::vector<Outcome>& outcomes) {
  for (int play = 0; play < worker.batch.plays; ++play) {
    Outcome outcome;
    if (read(worker.pipe, &outcome, sizeof outcome) != sizeof outcome) {
      // Clears what a partial read may have left, back to an Error.
      outcome = {};
      fmt::print(stderr, "level {}, play {}: the process died\n", worker.batch.level,
                 worker.batch.firstPlay + play + 1);
    }
    outcomes.push_back(outcome);
  }
  close(worker.pipe);
}

// The least, the three quartiles and the most.
Json Spread(std::vector<int> values) {
  std::ranges::sort(values);
  Json spread = Json::Array();
  // With 10 values the indices are 0, 2, 4, 6 and 9, as the division rounds down. No values give
  // an empty array.
  for (std::size_t quarter = 0; quarter <= 4 && !values.empty(); ++quarter)
    spread.Push(values[(values.size() - 1) * quarter / 4]);
  return spread;
}

Json Summary(int level, const std::vector<Outcome>& outcomes) {
  std::vector<int> scores, limitsLeft, goalsDone;
  std::array<int, 4> stars{};
  double gameSeconds = 0, cpuSeconds = 0;
  for (const Outcome& outcome : outcomes) {
    gameSeconds += outcome.gameSeconds;
    cpuSeconds += outcome.cpuSeconds;
    // A loss adds how far its goals got, and a win its score, stars and limit left; the times
    // above count for each play.
    if (outcome.kind == Outcome::Kind::Loss) goalsDone.push_back(static_cast<int>(outcome.goalsDone));
    if (outcome.kind != Outcome::Kind::Win) continue;
    scores.push_back(outcome.score);
    limitsLeft.push_back(outcome.limitLeft);
    // at() throws on a number of stars outside 0 to 3.
    ++stars.at(outcome.stars);
  }
  const auto count = [&](Outcome::Kind kind) { return std::ranges::count(outcomes, kind, &Outcome::kind); };
  return Json::Object({{"level", level},
                       {"plays", outcomes.size()},
                       {"wins", scores.size()},
                       {"hangs", count(Outcome::Kind::Hang)},
                       {"errors", count(Outcome::Kind::Error)},
                       {"gameSeconds", std::round(gameSeconds)},
                       {"cpuSeconds", std::round(cpuSeconds * 100) / 100},
                       {"stars", Json::Array({stars[0], stars[1], stars[2], stars[3]})},
                       {"winScores", Spread(scores)},
                       {"winLimitLeft", Spread(limitsLeft)},
                       {"lossPercentDone", Spread(goalsDone)}});
}

void PlayLevels(const HarnessOptions& options, const Command::Arguments& arguments) {
  const int from = IntegerArgument(arguments.at("FROM")), to = IntegerArgument(arguments.at("TO"));
  const int plays = IntegerArgument(arguments.at("--plays"));
  const int asked = IntegerArgument(arguments.at("--jobs"));
  // hardware_concurrency may return 0 when it cannot tell, hence at least one job.
  const std::size_t jobs = asked > 0 ? asked : std::max(1u, std::thread::hardware_concurrency());
  if (from < 1 || to < from || plays < 1) throw Failure("expected 1 <= FROM <= TO, and at least one play");

  // Keyed by process, since wait tells no more than which one ended.
  std::map<pid_t, Worker> workers;
  std::map<int, std::vector<Outcome>> outcomes;
  int nextToPrint = from;
  int faults = 0;
  const auto awaitWorker = [&] {
    // Needs a running worker, and no children besides the workers, or the lookup finds nothing. A
    // worker's outcomes are read after it has ended, so a batch must fit into the pipe's buffer;
    // with a larger one the worker would block in write while the parent waits for it.
    const Worker worker = workers.extract(wait(nullptr)).mapped();
    Collect(worker, outcomes[worker.batch.level]);
    // Levels may finish out of order, and are held back until those before them are printed. Past
    // the last level the list is empty and, as plays is at least 1, the loop stops.
    for (; std::ssize(outcomes[nextToPrint]) == plays; ++nextToPrint) {
      const Json summary = Summary(nextToPrint, outcomes[nextToPrint]);
      faults += summary["hangs"].AsInt() + summary["errors"].AsInt();
      fmt::print("{}\n", summary.Dump());
    }
  };
  for (int level = from; level <= to; ++level) {
    // 25 plays become batches of 10, 10 and 5, starting at 0, 10 and 20.
    for (int play = 0; play < plays; play += BATCH_PLAYS) {
      // At the limit, any worker that ends makes room for the next.
      if (workers.size() >= jobs) awaitWorker();
      workers.insert(StartWorker(options, {level, play, std::min(BATCH_PLAYS, plays - play)}));
    }
  }
  while (!workers.empty()) awaitWorker();
  // Thrown after all summaries are out, so a hang in one level does not cost the results of the
  // others.
  if (faults > 0) throw Failure(fmt::format("{} plays hung or failed (seed {})", faults, options.seed));
}

}  // namespace

void AddLevelsTopic(Topics& topics) {
  topics.commands.push_back(
      {"levels",
       "The bot plays each level, and a JSON line reports on each. \"stars\" counts the wins with 0 to 3 "
       "stars; the spreads are the least, the quartiles and the most",
       {{"FROM", "The first level", {}},
        {"TO", "The last level", {}},
        {"--plays", "Plays of each level", "10"},
        {"--jobs", "Processes at a time; 0 is one for each core", "0"}},
       PlayLevels});
}

}  // namespace Quindle
