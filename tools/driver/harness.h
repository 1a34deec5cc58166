// Runs the real game with no window, on a stepped clock, through the real input path: for the driver and for tests.
// One exists at a time. Whatever goes wrong, an unexpected logged error included, is thrown as a Failure.
//
//   Harness game({.level = 12, .noTutorial = true});
//   game.Until("playBtn");
//   game.Tap("playBtn");
//   game.Run("expect scene mainui");
//
// `what` is a node's name or path, or a text that is on screen. Pixels count from the screen's bottom left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/data/json.h"

namespace Quindle {

class App;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct HarnessOptions {
  // Empty: a temporary folder that lasts as long as the harness.
  std::string dataFolder;
  bool offline = false;
  std::string backendUrl;
  std::uint64_t seed = 1;
  // Where the wall clock starts, in UTC. Empty: a fixed date, or the real time with a backend address.
  std::string now;
  std::string zone = "UTC";
  // The player's level, at the first launch; and a file whose text stands in for that level's.
  std::optional<int> level;
  std::string levelFile;
  // Both tutorials count as done. Otherwise the first-run tutorial is as far along as it would be for a player who has
  // reached `level` by winning every level before it, unless it is to start from the beginning.
  bool noTutorial = false;
  bool tutorialFromStart = false;
  Vec2 size{540, 960};
  // The device's: "English", "Spanish", "German"...
  std::string language = "English";
  // False loads no scene: the game is registered and its services run, over an empty world.
  bool boot = true;
  // At every launch, before the services start: the place to set preferences, files and resources.
  std::function<void()> beforeServices;
  // At every launch, before the first scene: the place to replace a service or a scene.
  std::function<void()> beforeBoot;
};

class Harness {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60;
  static constexpr double PATIENCE_SECONDS = 60;

  explicit Harness(HarnessOptions options = {});
  // Quits the game. An unexpected error that no call has thrown yet goes to the late-failure handler.
  ~Harness();

  // Time

  void Step(int frames = 1, double secondsEach = FRAME_SECONDS);
  void Wait(double seconds);
  void Until(std::string_view what, double patience = PATIENCE_SECONDS);
  // The description completes "gave up waiting for ...".
  void Until(const std::function<bool()>& condition, std::string_view description = "a condition",
             double patience = PATIENCE_SECONDS);
  // False, in place of a Failure, when the time runs out.
  bool WaitFor(const std::function<bool()>& condition, double patience);
  // The real seconds that frames have been let pass before them while the game waited for a backend over HTTP.
  double SecondsPaced() const;
  // Leaves the game (focus lost, pause), moves the wall clock, and comes back.
  void Clock(double seconds);
  // Quits and launches again on the same folder. Every handle into the game is dead afterwards.
  void Restart(double secondsClosed = 0);
  // Stepped so far, over all launches.
  double Seconds() const;

  // Input

  // Gives `what` a moment to come to rest, and fails if it is still missing, covered or off screen.
  void Tap(std::string_view what);
  // Gives `what` a moment to come to rest; then where a tap gets to it, if anywhere.
  std::optional<Vec2> RestingTapPoint(std::string_view what);
  void TapAt(Vec2 pixels);
  void Swipe(Vec2 fromPixels, Vec2 toPixels, int frames = 6);
  // A line feed is the Enter key, and '\b' is Backspace.
  void Type(std::string_view text);
  void Back();

  // Looking

  bool IsShown(std::string_view what) const;
  bool CanTap(std::string_view what) const;
  void Shot(const std::string& pngFile);
  // The visible nodes, one a line, with their texts and rectangles.
  std::string Tree() const;
  Json State() const;

  // Runs script steps, one a line.
  void Run(std::string_view script);

  // From now on, logged errors that contain the fragment are no failure.
  void ExpectError(std::string fragment);
  // The expected errors that have been logged.
  std::vector<std::string> ExpectedErrors() const;
  // Throws when an unexpected one has been logged since the last check. Every step does this.
  void CheckErrors();
  // The default prints the message.
  static void SetLateFailureHandler(void (*handler)(const std::string& message));

  App& GetApp();
  const HarnessOptions& Options() const;
  // 1 until the first restart.
  int Launches() const;

 private:
  struct Data;

  void Launch();
  void Frame(double seconds, bool waiting);
  void FinishInput();

  std::unique_ptr<Data> m_data;
};

}  // namespace Quindle
