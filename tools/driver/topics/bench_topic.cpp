// What the game costs in a real window. `bench` plays the busiest board that the game has; `tour` plays level after
// level, for the slowest frames and the growth of memory.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "app/app.h"
#include "board/cells/square.h"
#include "core/player/local_data_manager.h"
#include "core/transition/loading_screen.h"
#include "driver/level/level_play.h"
#include "driver/measures.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "level/level_manager.h"
#include "platform/data/resources.h"
#include "platform/device/window.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace Quindle {
namespace {

// The number only names the slot: RunBench replaces this level's text with that of BusyLevel.
constexpr int BENCH_LEVEL = 2;
// Has to agree with the SIZE written out in BusyLevel. The middle square is at SIDE / 2, which is
// 5.
constexpr int SIDE = 11;
constexpr int MAX_FRAMES_A_MOVE = 3600;

// Takes a copy, because it sorts. There must be at least one value. With 200 of them the index is
// 199 * 99 / 100 = 197, the third largest.
double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * 99 / 100];
}

std::string BusyLevel() {
  std::string text = "SIZE 11/11\nLIMIT 0/99\nSTARS 9000/18000/27000\nTARGETS ITEM1:900,ITEM4:900\nCOLOR LIMIT 6\n";
  // Writes two blocks of 121 tokens, one block for each token, and breaks the line after every
  // 11th, where cell % SIDE is 0.
  for (const char* token : {"10 ", "9,0 "}) {
    for (int cell = 1; cell <= SIDE * SIDE; ++cell) text.append(token).append(cell % SIDE ? "" : "\n");
  }
  return text;
}

// Swaps pairs of items on the board and keeps the times of every frame this takes. PlayPair has to
// run before Report, which needs at least one frame for its mean, percentiles and maximum.
class Bench {
 public:
  Bench(Harness& game, Window& window) : m_game(game), m_window(window) {}

  void PlayPair(ItemsTypes first, ItemsTypes second) {
    LevelManager& level = CurrentLevel();
    const Coord from{SIDE / 2, SIDE / 2}, to = from + Step::RIGHT;
    // The two items go on the middle square and its right neighbour, so the drag below swaps them
    // with each other.
    level.preBoosts.Give(*level.GetSquare(from.col, from.row)->item, first, false);
    level.preBoosts.Give(*level.GetSquare(to.col, to.row)->item, second, false);
    Frames(40);
    // The swap is made as pointer input, and frames run between press, move and release so that
    // the game sees each as a separate event.
    Input::FeedPointerButton(CellPixels(from), true);
    Frames(2);
    Input::FeedPointerMove(CellPixels(to));
    Frames(2);
    Input::FeedPointerButton(CellPixels(to), false);
    Frames(2);
    // Rest is tested before each frame, and a board still moving after 3600 frames throws instead
    // of looping forever.
    for (int frame = 0; !level.IsBoardAtRest(); ++frame) {
      if (frame == MAX_FRAMES_A_MOVE) throw Hang("the bench's board hangs");
      Frames(1);
    }
  }

  Json Report(double firstFrameMs) const {
    rusage usage{};
    // On Linux ru_maxrss is in kilobytes and is the peak of the whole process so far, not its
    // present size, so launch and loading count too.
    getrusage(RUSAGE_SELF, &usage);
    return Json::Object({{"firstFrameMs", Rounded(firstFrameMs)},
                         {"logicP99Ms", Rounded(Percentile99(m_logicMs))},
                         {"frameMeanMs", Rounded(std::reduce(m_frameMs.begin(), m_frameMs.end()) / m_frameMs.size())},
                         {"frameP99Ms", Rounded(Percentile99(m_frameMs))},
                         {"frameWorstMs", Rounded(std::ranges::max(m_frameMs))},
                         {"drawCalls", m_mostDrawCalls},
                         {"rssMb", usage.ru_maxrss / 1024},
                         {"textureMb", m_mostTextureBytes >> 20}});
  }

 private:
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // Both times run from this point: the first ends after the game's step, the second after
      // drawing as well. A frame's time therefore includes its logic time.
      const auto start = SteadyClock::now();
      m_game.Step();
      m_logicMs.push_back(MillisecondsSince(start));
      m_mostDrawCalls = std::max(m_mostDrawCalls, m_window.Draw());
      m_mostTextureBytes = std::max(m_mostTextureBytes, m_window.TextureBytes());
      m_frameMs.push_back(MillisecondsSince(start));
    }
  }

  Harness& m_game;
  Window& m_window;
  std::vector<double> m_logicMs;
  std::vector<double> m_frameMs;
  int m_mostDrawCalls = 0;
  std::size_t m_mostTextureBytes = 0;
};

void RunBench(HarnessOptions options, const Command::Arguments&) {
  using enum ItemsTypes;
  // Started before the harness exists, so that the first frame's time includes the launch and the
  // opening of the window.
  const auto start = SteadyClock::now();
  options.level = BENCH_LEVEL;
  options.noTutorial = true;
  // The replacement has to be in place before the level is loaded, hence the hook that runs ahead
  // of the services.
  options.beforeServices = [] { Resources::Override(fmt::format("Levels/{}", BENCH_LEVEL), BusyLevel()); };
  Harness game(options);
  Window window(game.GetApp().GetEngine(), {.title = "Bench", .size = options.size, .vsync = false});
  game.Step();
  window.Draw();
  const double firstFrameMs = MillisecondsSince(start);

  JumpIntoLevel(game);
  // This first drawing of the level happens outside Bench, so its cost stays out of the reported
  // frames.
  window.Draw();
  Bench bench(game, window);
  // One Bench plays all the pairs, so the report covers their frames together, on a board that
  // each pair leaves changed for the next.
  for (const auto& [first, second] : {std::pair(RAINBOW, RAINBOW), {TNT, TNT}, {RAINBOW, TNT}, {RAINBOW, EXPLOSIVE}}) {
    bench.PlayPair(first, second);
  }
  fmt::print("{}\n", bench.Report(firstFrameMs).Dump());
}

// Draws between the harness's frames, and times those that no loading cover hides. The bot's thinking is included.
class FrameWatch : public Object {
 public:
  FrameWatch(Window& window, int drawEvery) : m_window(window), m_drawEvery(drawEvery) {
    // EndFrame runs at the Services phase of each engine frame, so a time spans from one such
    // phase to the next.
    Engine::On(Phase::Services).Add(*this, &FrameWatch::EndFrame);
  }

  // Leaves the list empty, so each call returns only the frames since the one before.
  std::vector<double> TakeTimes() { return std::exchange(m_frameMs, {}); }

 private:
  void EndFrame() {
    // With drawEvery 3, frames 3, 6 and 9 are drawn. The drawing falls inside the time measured
    // for the frame.
    if (++m_frames % m_drawEvery == 0) m_window.Draw();
    const bool covered = LoadingScreen::Instance() && LoadingScreen::Instance()->IsSwitching();
    if (!covered) m_frameMs.push_back(MillisecondsSince(m_frameStart));
    // Restarted for covered frames too; otherwise the first frame after a loading cover would be
    // charged with all the time behind it.
    m_frameStart = SteadyClock::now();
  }

  Window& m_window;
  const int m_drawEvery;
  int m_frames = 0;
  SteadyClock::time_point m_frameStart = SteadyClock::now();
  std::vector<double> m_frameMs;
};

void RunTour(HarnessOptions options, const Command::Arguments& arguments) {
  constexpr double SLOW_FRAME_MS = 50;
  constexpr int SECONDS_FOR_A_LIFE = 1800;
  const int from = IntegerArgument(arguments.at("FROM")), to = IntegerArgument(arguments.at("TO"));
  const int drawEvery = IntegerArgument(arguments.at("--draw-every"));
  // EndFrame divides by drawEvery, so 0 must not get through. FROM may equal TO, for a tour of one
  // level.
  if (from < 1 || to < from || drawEvery < 1) throw Failure("expected 1 <= FROM <= TO, and --draw-every 1 or more");

  options.level = from;
  options.noTutorial = true;
  Harness game(options);
  Window window(game.GetApp().GetEngine(), {.title = "Tour", .size = options.size, .vsync = false});
  // Home is reached and drawn before the watch exists, so the launch is not in the first level's
  // times.
  game.Run("home");
  window.Draw();
  FrameWatch watch(window, drawEvery);
  for (int level = from; level <= to; ++level) {
    LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(level);
    EnterLevel(game);
    // The seed depends on the level and not on where the tour began: with seed 5, level 3 is
    // played with 8 whether FROM is 1 or 3.
    PlayLevel(game, options.seed + level);
    game.Run("home");
    game.Clock(SECONDS_FOR_A_LIFE);
    // Taken once the game is home again, so a level's line covers the way in, the play and the way
    // back.
    const std::vector<double> times = watch.TakeTimes();
    // The shift by 20 turns bytes into whole megabytes, rounded down.
    const Json line =
        Json::Object({{"level", level},
                      {"frames", times.size()},
                      {"frameWorstMs", Rounded(std::ranges::max(times))},
                      {"framesOver50Ms", std::ranges::count_if(times, [](double ms) { return ms > SLOW_FRAME_MS; })},
                      {"rssMb", ResidentMb()},
                      {"textureMb", window.TextureBytes() >> 20}});
    fmt::print("{}\n", line.Dump());
  }
}

}  // namespace

void AddBenchTopic(Topics& topics) {
  topics.commands.push_back(
      {"bench", "Plays a fixed busy scene, drawing every frame, and prints its costs", {}, RunBench});
  // FROM and TO have no default and must be given. Without --draw-every the value is "1", which
  // draws every frame.
  topics.commands.push_back({"tour",
                             "The bot goes from home through each level and back in a window, and a JSON line reports "
                             "the slowest frame and the memory",
                             {{"FROM", "The first level", {}},
                              {"TO", "The last level", {}},
                              {"--draw-every", "Draw one frame in so many, to get through faster", "1"}},
                             RunTour});
}

}  // namespace Quindle
