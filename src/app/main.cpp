/*
 * Reads the command line into AppOptions, makes sure there is a display, then builds the App and
 * its window and runs frames until the window's loop returns. A std::exception thrown on the way
 * ends in main as one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "platform/audio/audio.h"
#include "platform/data/build_settings.h"
#include "platform/device/crash_report.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Quindle {
namespace {

// Before the data folder is made: with no display there is nothing to play in.
void RequireDisplay(std::string_view program) try {
  Window::RequireDisplay();
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}; run it as xvfb-run {}, or set DISPLAY", error.what(), program));
}

void Play(const AppOptions& options, const Window::Options& windowOptions) {
  // The window is given this App's engine. Declared first, the App is destroyed last, so the
  // engine outlives the window.
  App app(options);
  CrashReport::Install();
  Window window(app.GetEngine(), windowOptions);
  Device::Instance().SetAttended(true);
  Audio::Instance().Open();
  // Services come before Boot because the first scene's director asks for one of them as it
  // starts.
  app.StartServices();
  app.Boot();
  window.Run([&app](double seconds) { app.Step(seconds); });
}

int Main(int argc, char** argv) {
  const BuildSettings settings = BuildSettings::Load();
  AppOptions options{.dataFolder = DefaultDataFolder()};
  std::string size;

  // As the player called it: "./run" passes its own name on.
  const std::string program = argc > 0 ? argv[0] : "quindle";
  CLI::App line(settings.productName, program);
  line.set_version_flag("--version", settings.productName + " " + settings.version);
  auto* offline = line.add_flag("--offline", options.offline, "Play with no network");
  // The parser refuses a command line that has both this and --offline.
  line.add_option("--backend", options.backendUrl, "A quindle-server, in place of the embedded backend")
      ->type_name("URL")
      ->excludes(offline);
  line.add_option("--data-dir", options.dataFolder, "The player's data folder")
      ->type_name("DIR")
      ->capture_default_str();
  line.add_option("--size", size, "The window in pixels; default the tallest 9:16 that fits the screen")
      ->type_name("WxH");
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // Help and version requests arrive as CLI::Success, and exit prints their text and returns 0.
    // Real parse errors are not caught here and go on to main.
    return line.exit(done);
  }

  RequireDisplay(program);
  // The size is parsed before Play is entered, so a bad one throws before the data folder is
  // touched.
  Play(options, {settings.productName, size.empty() ? std::nullopt : std::optional(ParseScreenSize(size))});
  return 0;
}

}  // namespace
}  // namespace Quindle

int main(int argc, char** argv) try { return Quindle::Main(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "quindle: {}\n", error.what());
  return 1;
}
