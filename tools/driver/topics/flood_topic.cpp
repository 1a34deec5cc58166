// What a backend that floods the game with team-chat pushes costs it: the frames' times and the memory while they
// come, and how long the way home takes through them. A frame's time leaves out the backend's making of the flood.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "driver/faults/hostile_backend.h"
#include "driver/faults/hostile_http.h"
#include "driver/measures.h"
#include "driver/other_players.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/outside/backend_client.h"
#include "services/local_services.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

// Measures the game under a flood of chat pushes. RunFlood boots a game against a HostileBackend,
// in process or over HTTP, optionally joins a clan, and then turns the flood on. Watch steps the
// frames, times them and prints a JSON line now and then. At the end the way home is timed with
// the flood still on, and its result is merged into the last report.
constexpr int LEVEL = 24;
// A line comes after so many frames, or sooner after so many real seconds.
constexpr int FRAMES_A_REPORT = 60;
constexpr double SECONDS_A_REPORT = 5;

double SecondsSince(SteadyClock::time_point start) { return MillisecondsSince(start) / 1000; }

// Another player founds the clan and speaks in it, and the player joins through the screen as a
// user would. The id it returns becomes the sender of the flood.
std::string JoinAClan(Harness& game) {
  OtherPlayers others;
  const OtherPlayers::Player mia = others.Add("Mia");
  const std::string clan = others.FoundClan(mia, "Night Owls");
  others.Say(mia, clan, "Hoot");
  LocalDataManager::Instance().UserData().JoinClanBonusGiven();
  CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
  // Waiting for the message itself, not just the panel, makes sure that the chat lists what it
  // receives before the flood begins.
  game.Run("tap ClanTab\ntap ViewClan\ntap JoinClan\nuntil ChatPanel\nuntil Hoot");
  return clan;
}

// Keeps references to the game and the backend, so both must outlive it; RunFlood declares it
// after them. The listener captures this, so a Watch must stay where it was built.
class Watch {
 public:
  Watch(Harness& game, const HostileBackend& backend, bool overHttp)
      : m_game(game), m_backend(backend), m_overHttp(overHttp) {
    // Counts each push as it arrives, apart from what ClanManager keeps, so "heard" and "listed"
    // can differ.
    Service<IBackendClient>().TeamChatMessage.Add(m_listener, [this](const Json&) { ++m_heard; });
  }

  void Frame() {
    const auto start = SteadyClock::now();
    // Read before the step, so that the difference afterwards is this frame's share: a step of 30
    // ms with 18 ms of making counts as 12 ms.
    const double making = m_backend.SecondsMaking();
    m_game.Step();
    // Over HTTP the backend makes its floods on a thread of its own, and frames keep the pace of real time.
    const double seconds = SecondsSince(start) - (m_overHttp ? 0 : m_backend.SecondsMaking() - making);
    m_frameMs.push_back(seconds * 1000);
    // The sleep comes after the time is stored, so the padding does not count as work of the
    // frame.
    if (m_overHttp && seconds < Harness::FRAME_SECONDS) {
      std::this_thread::sleep_for(std::chrono::duration<double>(Harness::FRAME_SECONDS - seconds));
    }
    // The size is at least 1 here, so the first report by count comes at frame 60, not at 0.
    if (m_frameMs.size() % FRAMES_A_REPORT == 0 || SecondsSince(m_lastReport) > SECONDS_A_REPORT) {
      m_lastReport = SteadyClock::now();
      fmt::print("{}\n", Report().Dump());
    }
  }

  // Covers all frames since the start, not just those since the last line.
  Json Report() const {
    Json report = FrameTimes(m_frameMs);
    report.Set("heard", m_heard);
    report.Set("listed", ClanManager::Instance().MessageList().size());
    report.Set("rssMb", ResidentMb());
    return report;
  }

 private:
  Harness& m_game;
  const HostileBackend& m_backend;
  bool m_overHttp;
  Object m_listener;
  int m_heard = 0;
  std::vector<double> m_frameMs;
  SteadyClock::time_point m_lastReport = SteadyClock::now();
};

void RunFlood(HarnessOptions options, const Command::Arguments& arguments) {
  const int pushes = IntegerArgument(arguments.at("--pushes"));
  // The default of 20 seconds becomes 1200 frames.
  const int frames = static_cast<int>(NumberArgument(arguments.at("--seconds")) * 60);
  const double patience = NumberArgument(arguments.at("--wall-seconds"));
  if (!options.level) options.level = LEVEL;
  options.noTutorial = true;
  const bool overHttp = arguments.at("--http") == "1";
  if (overHttp && arguments.at("--member") == "1") throw Failure("--member is for the backend in process");
  // Declared before the game, so the HTTP front is destroyed after it and the address stays served
  // for the game's whole life.
  std::unique_ptr<HostileHttp> front = overHttp ? std::make_unique<HostileHttp>() : nullptr;
  if (front) options.backendUrl = front->Address();
  std::shared_ptr<HostileBackend> backend;
  // Runs within the Harness constructor's boot, and captures locals by reference. The backend must
  // exist once the constructor returns, as it is dereferenced below; a second call would reuse the
  // same one.
  options.beforeBoot = [&] {
    if (!backend) backend = std::make_shared<HostileBackend>();
    if (front) return front->Serve(backend);
    ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
  };
  Harness game(options);
  game.Run("home");
  const std::string clan = arguments.at("--member") == "1" ? JoinAClan(game) : "";
  // The memory before the flood, to compare the later lines with.
  fmt::print("{}\n", Json::Object({{"before", true}, {"rssMb", ResidentMb()}}).Dump());

  Watch watch(game, *backend, overHttp);
  // Turned on only now, so that the first way home and the joining of the clan run without the
  // flood.
  backend->Become({.chatPushes = pushes, .chatTeamId = clan});
  const auto start = SteadyClock::now();
  // Whichever runs out first ends the flood: the frames, or the real seconds when frames have
  // become slow.
  for (int frame = 0; frame < frames && SecondsSince(start) < patience; ++frame) watch.Frame();
  if (const std::string& shot = arguments.at("--shot"); !shot.empty()) game.Shot(shot);

  const auto homeStart = SteadyClock::now();
  // Stays null when the way home fails, so the key is there either way.
  Json home = Json::Object({{"homeSeconds", Json()}});
  try {
    game.Run("home");
    home.Set("homeSeconds", Rounded(SecondsSince(homeStart)));
  } catch (const Failure& failure) {
    // A failed way home is a result to report, not a failure of the command.
    home.Set("homeFailed", failure.what());
  }
  Json report = watch.Report();
  for (const auto& [key, value] : home.Members()) report.Set(key, value);
  fmt::print("{}\n", report.Dump());
}

}  // namespace

void AddFloodTopic(Topics& topics) {
  topics.commands.push_back(
      {"flood",
       "A backend that pushes team-chat messages with every answer; JSON lines report the frames' times, the pushes "
       "heard and held, and the memory, and the last how long the way home took",
       {{"--pushes", "How many each answer brings", "10000"},
        {"--seconds", "How long to let them come, in game seconds", "20"},
        {"--wall-seconds", "Stops early after so many real seconds", "120"},
        {"--member", "The player is in a clan, whose chat shows, and the pushes come from it", {}, true},
        {"--http", "Over HTTP, on a loopback port, at the pace of real time", {}, true},
        {"--shot", "A picture of the screen at the end of the flood", ""}},
       RunFlood});
}

}  // namespace Quindle
