/*
 * Runs the game as one App at a time on a stepped clock, and gives scripts and tests their input,
 * waits and checks. Launch builds the app at construction and at each Restart, while Data keeps
 * the options, counters and error watch across launches. Steps, waits and input all go through
 * Frame, which moves the clock, steps the app and throws any unexpected error as a Failure.
 */
#include "driver/harness.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/app.h"
#include "driver/error_watch.h"
#include "driver/script.h"
#include "driver/sight.h"
#include "driver/temporary_folder.h"
#include "driver/topics.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/photographer.h"
#include "platform/render/screen.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/pointer.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

constexpr const char* DEFAULT_NOW = "2026-03-04T12:00:00";
constexpr double SECONDS_TO_COME_TO_REST = 1.5;

// The destructor must not throw, so errors it finds go here. One handler serves all harnesses in
// the process.
void (*lateFailureHandler)(const std::string&) = [](const std::string& text) { fmt::print(stderr, "{}\n", text); };

DateTime StartingTime(const HarnessOptions& options) {
  if (options.now.empty() && !options.backendUrl.empty()) return WallClock::SystemUtcNow();
  const auto time = DateTime::Parse(options.now.empty() ? DEFAULT_NOW : options.now);
  if (!time) throw Failure(fmt::format("\"{}\" is not a time such as {}", options.now, DEFAULT_NOW));
  return *time;
}

}  // namespace

// Members are destroyed in reverse order. If Launch throws inside the constructor, ~Harness does
// not run, and the app must still go before the temporary folder it was given.
struct Harness::Data {
  HarnessOptions options;
  std::optional<TemporaryFolder> temporaryFolder;
  ErrorWatch errors;
  DateTime launchTime;
  int launches = 0;
  // The sum of frame lengths; jumps made by Clock and time spent closed are not in it.
  double seconds = 0;
  double secondsPaced = 0;
  std::optional<App> app;
  Photographer photographer;
};

Harness::Harness(HarnessOptions options) : m_data(std::make_unique<Data>()) {
  Log::SetEnabled(false);
  if (options.dataFolder.empty()) options.dataFolder = m_data->temporaryFolder.emplace().Path();
  m_data->launchTime = StartingTime(options);
  m_data->options = std::move(options);
  Launch();
}

Harness::~Harness() {
  if (m_data->app) m_data->app->GetEngine().SendQuit();
  m_data->app.reset();
  // Taken after the app is gone, so that errors from its shutdown are included.
  if (const std::string errors = m_data->errors.TakeUnexpected(); !errors.empty()) lateFailureHandler(errors);
}

void Harness::Launch() {
  const HarnessOptions& options = Options();
  // The seed grows by one per launch: 7 at first, 8 after one restart. Launches thus differ, yet a
  // run can be repeated.
  App& app = m_data->app.emplace(AppOptions{options.dataFolder, options.offline, options.backendUrl, /*stepped=*/true,
                                            options.seed + m_data->launches++});
  // The clock, zone, size and language are set again at each launch, before the preparations and
  // services that may read them.
  WallClock::Set(m_data->launchTime);
  if (!WallClock::SetZone(options.zone)) throw Failure(fmt::format("unknown time zone \"{}\"", options.zone));
  Screen::SetSize(options.size);
  Device::Instance().SetLanguage(options.language);

  for (const auto& prepare : AllTopics().preparations) prepare(*this);
  if (options.beforeServices) options.beforeServices();
  app.StartServices();
  if (options.beforeBoot) options.beforeBoot();
  if (options.boot) app.Boot();
}

void Harness::Restart(double secondsClosed) {
  GetApp().GetEngine().SendQuit();
  // The new launch goes on from the old one's clock: closed at 12:00:00 for 60 seconds, it starts
  // at 12:01:00.
  m_data->launchTime = WallClock::UtcNow() + TimeSpan::FromSeconds(secondsClosed);
  m_data->app.reset();
  Launch();
  Step();
}

void Harness::Frame(double seconds, bool waiting) {
  // A server does not share the stepped clock, so time must really pass for it to answer.
  if (!Options().backendUrl.empty() && (waiting || IsBackendBusy())) {
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Measured rather than assumed, as a sleep may last longer than asked.
    m_data->secondsPaced += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  WallClock::Advance(TimeSpan::FromSeconds(seconds));
  m_data->seconds += seconds;
  GetApp().Step(seconds);
  CheckErrors();
}

void Harness::Step(int frames, double secondsEach) {
  for (int frame = 0; frame < frames; ++frame) Frame(secondsEach, false);
}

double Harness::SecondsPaced() const { return m_data->secondsPaced; }

void Harness::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

bool Harness::WaitFor(const std::function<bool()>& condition, double patience) {
  // Patience is rounded to whole frames. The condition is tested before each frame and once after
  // the last, so zero patience still gives it one test and runs no frame.
  for (auto frames = std::llround(patience / FRAME_SECONDS); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame(FRAME_SECONDS, true);
  }
  return true;
}

void Harness::Until(const std::function<bool()>& condition, std::string_view description, double patience) {
  if (!WaitFor(condition, patience)) {
    throw Failure(fmt::format("gave up waiting for {} after {} s", description, patience));
  }
}

void Harness::Until(std::string_view what, double patience) {
  Until([&] { return IsShown(what); }, fmt::format("\"{}\"", what), patience);
}

void Harness::Clock(double seconds) {
  Engine& engine = GetApp().GetEngine();
  // The order is that of a device put away and taken up again. No frame runs during the jump, and
  // negative seconds set the clock back.
  engine.SendFocus(false);
  engine.SendPause(true);
  WallClock::Advance(TimeSpan::FromSeconds(seconds));
  engine.SendPause(false);
  engine.SendFocus(true);
  Step(2);
}

void Harness::Tap(std::string_view what) {
  const std::optional<Vec2> point = RestingTapPoint(what);
  if (!point) throw Failure(fmt::format("cannot tap \"{}\": {}", what, Sight::WhyNotTappable(what)));
  TapAt(*point);
}

std::optional<Vec2> Harness::RestingTapPoint(std::string_view what) {
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    // At rest means that two looks in a row find it less than a pixel apart, so the first look
    // cannot succeed. If it vanishes, the comparison starts afresh.
    const auto before = std::exchange(point, Sight::TapPoint(what));
    if (!point || !before || glm::distance(*point, *before) >= 1) return false;
    // What has only just appeared takes no press yet.
    const Ref<PointerTarget> there = Pointer::HitTest(*point);
    return !there || there->Settled();
  };
  // The result is ignored on purpose: something that keeps moving is still given its last seen
  // point. Only a last look that finds nothing returns empty.
  WaitFor(isAtRest, SECONDS_TO_COME_TO_REST);
  return point;
}

void Harness::TapAt(Vec2 pixels) {
  Input::FeedPointerButton(pixels, true);
  Input::FeedPointerButton(pixels, false);
  FinishInput();
}

void Harness::Swipe(Vec2 fromPixels, Vec2 toPixels, int frames) {
  Input::FeedPointerButton(fromPixels, true);
  // The press is taken in before the first move is fed. With 2 frames the pointer then goes
  // halfway and to the end, and is released there.
  FinishInput();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedPointerMove(Lerp(fromPixels, toPixels, static_cast<float>(frame) / frames));
    Step();
  }
  Input::FeedPointerButton(toPixels, false);
  FinishInput();
}

void Harness::Type(std::string_view text) {
  while (!text.empty()) {
    // Plain text goes as one keystroke, a newline or backspace as one of its own with empty text.
    // "Happy Paws\n" makes two.
    const std::size_t length = std::min(text.find_first_of("\n\b"), text.size());
    Input::FeedKeystroke(
        {std::string(text.substr(0, length)), text[0] == '\b' ? Input::EditKey::Backspace : Input::EditKey::Enter});
    // Removes at least one character, or a leading newline or backspace would keep the loop going
    // for ever.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  FinishInput();
}

void Harness::Back() {
  Input::FeedBack(true);
  Input::FeedBack(false);
  FinishInput();
}

void Harness::FinishInput() {
  // Steps at least once, even with nothing pending, so the game gets a frame after any input.
  do {
    Step();
  } while (Input::Pending());
}

bool Harness::IsShown(std::string_view what) const { return !Sight::Find(what).empty(); }

bool Harness::CanTap(std::string_view what) const { return Sight::TapPoint(what).has_value(); }

void Harness::Shot(const std::string& pngFile) {
  // Keeps a failure to make the folder from throwing here; the save that follows then fails and
  // names the file.
  std::error_code reportedBelow;
  std::filesystem::create_directories(std::filesystem::path(pngFile).parent_path(), reportedBelow);
  if (!m_data->photographer.Take().SavePng(pngFile)) throw Failure("cannot write " + pngFile);
  CheckErrors();
}

std::string Harness::Tree() const { return Sight::Tree(); }

Json Harness::State() const {
  Json state = Json::Object();
  for (const auto& write : AllTopics().stateWriters) write(state);
  return state;
}

void Harness::Run(std::string_view script) { RunScript(*this, script); }

void Harness::ExpectError(std::string fragment) { m_data->errors.Expect(std::move(fragment)); }

std::vector<std::string> Harness::ExpectedErrors() const { return m_data->errors.Expected(); }

void Harness::CheckErrors() {
  if (const std::string errors = m_data->errors.TakeUnexpected(); !errors.empty()) throw Failure(errors);
}

void Harness::SetLateFailureHandler(void (*handler)(const std::string&)) { lateFailureHandler = handler; }

App& Harness::GetApp() { return m_data->app.value(); }

const HarnessOptions& Harness::Options() const { return m_data->options; }

int Harness::Launches() const { return m_data->launches; }

double Harness::Seconds() const { return m_data->seconds; }

}  // namespace Quindle
