// How the game keeps in step with a backend that is busy or confused for a while: one `server: BUSY` to the account's
// details at start, a storm of refused sessions, and a first `Connect` that comes late for a new player. JSON lines
// report how long the game took from the backend's recovery to its next good answer, the frames' times and the memory.

#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "core/account/offline_gs_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/transition/scene_names.h"
#include "driver/faults/hostile_backend.h"
#include "driver/faults/hostile_http.h"
#include "driver/measures.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/base/launch.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"
#include "platform/scene/scenes.h"
#include "platform/time/wall_clock.h"
#include "services/backend/embedded_transport.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

using Answered = HostileBackend::Answered;

// The backend's time: the game's stepped clock in process, the real one over HTTP.
bool g_overHttp = false;
// Must be the same clock that stamps the backend's answers, since the two are compared. RunTrouble
// sets the flag before anything is timed.
DateTime Now() { return g_overHttp ? WallClock::SystemUtcNow() : WallClock::UtcNow(); }

double SecondsBetween(DateTime from, DateTime to) { return (to - from).TotalSeconds(); }

// Steps the game a frame at a time, at the pace of real time over HTTP, and keeps each frame's time.
class Run {
 public:
  // Keeps a reference, so the game must outlive the run.
  Run(Harness& game, bool realTime) : m_game(game), m_realTime(realTime) {}

  void Frame() {
    const auto start = SteadyClock::now();
    m_game.Step();
    // Taken before the sleep, so the report shows the work of a frame and not the pacing. A 4 ms
    // frame then sleeps about 12.7 ms; one slower than 16.7 ms does not sleep.
    const double ms = MillisecondsSince(start);
    m_frameMs.push_back(ms);
    if (m_realTime && ms < 1000.0 / 60) {
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
    }
  }

  // Game seconds until it holds; none when it did not within the patience.
  std::optional<double> Until(const std::function<bool()>& condition, double patienceSeconds) {
    // The condition is tested before the first frame, so one that already holds steps nothing. A
    // patience of 75 gives up once more than 4500 frames have been stepped.
    for (int frame = 0; !condition(); ++frame) {
      if (frame > patienceSeconds * 60) return std::nullopt;
      Frame();
    }
    return 0;
  }

  void For(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) Frame();
  }

  // Covers the frames stepped through this class; those that the harness steps by itself, as in
  // its own Until, are not in the figures.
  Json Report() const {
    Json report = FrameTimes(m_frameMs);
    report.Set("rssMb", ResidentMb());
    return report;
  }

 private:
  Harness& m_game;
  bool m_realTime;
  std::vector<double> m_frameMs;
};

// The first good answer to a request of that name (any but the sign-ins and `Connect`, when empty) after `since`.
std::optional<Answered> GoodAnswer(const HostileBackend& backend, DateTime since, const std::string& name = {}) {
  for (const Answered& answered : backend.History()) {
    if (answered.when < since || !answered.good) continue;
    // Signing in does not show that the game's ordinary requests are served again, so these two
    // count only when asked for by name.
    const bool signsIn =
        answered.name == BackendRequests::DEVICE_AUTHENTICATION || answered.name == BackendRequests::CONNECT;
    if (name.empty() ? !signsIn : answered.name == name) return answered;
  }
  return std::nullopt;
}

// Counts refused answers as well as good ones, unlike GoodAnswer.
int Count(const HostileBackend& backend, const std::string& name, DateTime since) {
  const std::vector<Answered> history = backend.History();
  return static_cast<int>(std::ranges::count_if(
      history, [&](const Answered& answered) { return answered.name == name && answered.when >= since; }));
}

Json Seconds(std::optional<Answered> answered, DateTime since) {
  // With no answer the value stays empty, which keeps a recovery that never came apart from one
  // that took 0 seconds.
  return answered ? Json(Rounded(SecondsBetween(since, answered->when))) : Json();
}

bool SignedIn() { return Service<IBackendClient>().IsSignedIn(); }
// The order matters: the profile manager is not asked before the client has signed in.
bool ProfileLoaded() { return SignedIn() && OfflineGSManager::Instance()->IsProfileLoaded(); }

// A change of the save, as the end of a level makes, and how long until the backend has it.
Json Upload(Run& run, HostileBackend& backend, double patience) {
  const DateTime changed = Now();
  CustomDataManager& store = *CustomDataManager::Instance();
  // Adding one makes the stored value differ each time, so there is a real change to send.
  store.SetInt("DriverTroubleMark", store.GetInt("DriverTroubleMark", 0) + 1);
  store.SyncPendingData();
  run.Until([&] { return GoodAnswer(backend, changed, "UpdatePlayerJSONData").has_value(); }, patience);
  return Seconds(GoodAnswer(backend, changed, "UpdatePlayerJSONData"), changed);
}

void Print(Json line) { fmt::print("{}\n", line.Dump()); }

void BusyDetails(Harness& game, Run& run, HostileBackend& backend, double patience) {
  // Set before the restart, so that the new launch's first request for the details meets the busy
  // answer.
  backend.Become({.busyRequest = BackendRequests::ACCOUNT_DETAILS, .busyAnswers = 1});
  const DateTime start = Now();
  game.Restart();
  run.Until([&] { return GoodAnswer(backend, start, BackendRequests::ACCOUNT_DETAILS).has_value(); }, patience);
  std::optional<Answered> busy;
  for (const Answered& answered : backend.History()) {
    if (answered.when >= start && answered.name == BackendRequests::ACCOUNT_DETAILS && !answered.good) busy = answered;
  }
  // The backend is busy for one answer, so recovery counts from that answer. If it came 2 seconds
  // after the start and the good one at 5, the report says 3. With no busy answer seen, the start
  // is used.
  const DateTime recovered = busy ? busy->when : start;
  run.Until(ProfileLoaded, patience);
  Json report = Json::Object(
      {{"detailsAgainSeconds", Seconds(GoodAnswer(backend, recovered, BackendRequests::ACCOUNT_DETAILS), recovered)},
       {"profileLoaded", ProfileLoaded()}});
  report.Set("uploadSeconds", Upload(run, backend, patience));
  Print(std::move(report));
}

// Refuses sessions for a while with a change of the save waiting, then measures how the game
// recovers and whether it still has the same account.
void RefusedSessions(Harness& game, Run& run, HostileBackend& backend, double stormSeconds, double patience) {
  const std::string userId = Service<IBackendClient>().UserId();
  const DateTime start = Now();
  backend.Become({.refusedSessions = true});
  CustomDataManager& store = *CustomDataManager::Instance();
  store.SetInt("DriverTroubleMark", store.GetInt("DriverTroubleMark", 0) + 1);
  // Makes the change during the storm; its delivery after the recovery gives waitingUploadSeconds.
  store.SyncPendingData();
  run.For(stormSeconds);
  // Both counts are taken before the recovery, so later requests are left out. The second covers
  // the backend's whole history, not just the storm.
  const int signIns = Count(backend, BackendRequests::DEVICE_AUTHENTICATION, start);
  const int requests = static_cast<int>(backend.History().size());
  backend.Become({});
  const DateTime recovered = Now();
  run.Until([&] { return GoodAnswer(backend, recovered).has_value(); }, patience);
  run.Until(ProfileLoaded, patience);
  Json report = Json::Object(
      {{"stormSeconds", stormSeconds},
       {"signInsInTheStorm", signIns},
       {"nextGoodSeconds", Seconds(GoodAnswer(backend, recovered), recovered)},
       {"waitingUploadSeconds", Seconds(GoodAnswer(backend, recovered, "UpdatePlayerJSONData"), recovered)},
       {"sameAccount", Service<IBackendClient>().UserId() == userId},
       {"signedIn", SignedIn()}});
  report.Set("requestsInAll", requests);

  // A second change, made after the recovery, is timed apart from the one that waited.
  report.Set("uploadSeconds", Upload(run, backend, patience));
  (void)game;
  Print(std::move(report));
}

void LateConnect(Harness& game, Run& run, HostileBackend& backend, double silentSeconds, double patience) {
  game.Until("playBtn");
  game.Tap("playBtn");
  run.Until([] { return Scenes::IsLoaded(SceneNames::META); }, patience);
  // The silence includes the time spent reaching the meta scene: with 20 seconds asked and 12
  // gone, 8 remain, and with 25 gone none do.
  run.For(std::max(0.0, silentSeconds - game.Seconds()));
  // Read before the backend recovers, as it tells whether the game signed in during the silence.
  const bool signedInBefore = SignedIn();
  backend.Become({});
  const DateTime recovered = Now();
  run.Until(ProfileLoaded, patience);
  Json report = Json::Object(
      {{"signedInWhileSilent", signedInBefore},
       {"signInSeconds", Seconds(GoodAnswer(backend, recovered, BackendRequests::DEVICE_AUTHENTICATION), recovered)},
       {"nextGoodSeconds", Seconds(GoodAnswer(backend, recovered), recovered)},
       {"profileLoaded", ProfileLoaded()}});
  report.Set("uploadSeconds", Upload(run, backend, patience));
  Print(std::move(report));
}

// Checks the case, sets up the backend and the game, runs the one case and ends with the frame
// times and memory. The options are taken by value because they are changed here.
void RunTrouble(HarnessOptions options, const Command::Arguments& arguments) {
  const std::string& trouble = arguments.at("CASE");
  const double seconds = NumberArgument(arguments.at("--seconds"));
  const double patience = NumberArgument(arguments.at("--patience"));
  const bool overHttp = arguments.at("--http") == "1";
  g_overHttp = overHttp;
  if (trouble != "busy-details" && trouble != "refused-sessions" && trouble != "late-connect") {
    throw Failure(fmt::format("no such case \"{}\": busy-details, refused-sessions or late-connect", trouble));
  }
  const bool newPlayer = trouble == "late-connect";
  // A late Connect concerns a new player, so that case gets no level of its own.
  if (!newPlayer && !options.level) options.level = 24;
  options.noTutorial = true;
  std::unique_ptr<HostileHttp> front = overHttp ? std::make_unique<HostileHttp>() : nullptr;
  if (front) options.backendUrl = front->Address();
  std::shared_ptr<HostileBackend> backend;
  // The hook captures locals by reference. They are declared before the game, so they are
  // destroyed after it.
  options.beforeBoot = [&] {
    // Made on the first call only, so the account and the history carry over if the hook runs
    // again on a restart. A new player's backend is silent from its first moment.
    if (!backend) backend = std::make_shared<HostileBackend>(Hostility{.silentConnects = newPlayer});
    if (front) {
      front->Serve(backend);
    } else {
      ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
    }
  };
  // The address and the hook have to be in the options by now, and the cases below rely on the
  // hook having made the backend.
  Harness game(options);
  Run run(game, overHttp);
  if (!newPlayer) {
    game.Run("home");
    // The two cases with an existing player start from a loaded profile, and the line printed next
    // gives the memory before the trouble.
    game.Until(ProfileLoaded, "the profile", patience);
    Print(Json::Object({{"before", true}, {"rssMb", ResidentMb()}}));
  }
  if (trouble == "busy-details") BusyDetails(game, run, *backend, patience);
  if (trouble == "refused-sessions") RefusedSessions(game, run, *backend, seconds, patience);
  if (trouble == "late-connect") LateConnect(game, run, *backend, seconds, patience);
  Print(run.Report());
}

}  // namespace

// The --seconds option has no effect on busy-details, whose trouble is one answer long.
void AddTroubleTopic(Topics& topics) {
  topics.commands.push_back(
      {"trouble",
       "A backend that is busy or confused for a while: busy-details (one server BUSY to the account's details at "
       "start), refused-sessions (every request that needs a session refused for --seconds), late-connect (no Connect "
       "answered for --seconds of a new player's first launch). JSON lines report the seconds from the backend's "
       "recovery to the game's next good answers, the frames' times and the memory",
       {{"CASE", "busy-details, refused-sessions or late-connect", {}},
        {"--seconds", "How long the trouble lasts, in game seconds", "20"},
        {"--patience", "How long to wait for each recovery, in game seconds", "75"},
        {"--http", "Over HTTP, on a loopback port, at the pace of real time", {}, true}},
       RunTrouble});
}

}  // namespace Quindle
