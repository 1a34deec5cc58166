/*
 * Turns the command line into harness options and one command's arguments, then runs that command.
 * The commands come from the topics' list, which both builds the subcommands before parsing and
 * finds the chosen one afterwards. Exceptions end in a message on stderr and exit code 1, and so
 * does a failure reported while a harness quits.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/app_options.h"
#include "driver/topics.h"

namespace Quindle {
namespace {

// At namespace scope because the late-failure handler is a plain function pointer and cannot
// capture.
bool failedLate = false;

// The parser writes through references to the options, so they must live until parsing is over.
// What is not given keeps its default.
void AddOptions(CLI::App& line, HarnessOptions& options) {
  line.add_option("--data-dir", options.dataFolder, "The player's data folder; default a temporary one");
  auto* offline = line.add_flag("--offline", options.offline, "No network");
  line.add_option("--backend", options.backendUrl, "The address of a quindle-server")->excludes(offline);
  line.add_option("--seed", options.seed, "The same seed and steps give the same run");
  line.add_option("--now", options.now, "Where the wall clock starts, in UTC: 2026-03-04T12:00:00");
  line.add_option("--zone", options.zone, "The time zone: Europe/Berlin, or +05:30");
  line.add_option("--level", options.level, "The player's level, as if every level before it was won")
      ->check(CLI::PositiveNumber);
  line.add_option("--level-file", options.levelFile, "The text to use for that level")->check(CLI::ExistingFile);
  auto* noTutorial = line.add_flag("--no-tutorial", options.noTutorial, "Both tutorials count as done");
  line.add_flag("--tutorial-from-start", options.tutorialFromStart,
                "The first-run tutorial starts from the beginning; by default it is as far as the level implies")
      ->excludes(noTutorial);
  line.add_option("--language", options.language, "The device's language: English, Spanish, German");
  line.add_option_function<std::string>(
      "--size", [&options](const std::string& size) { options.size = ParseScreenSize(size); }, "The screen: 540x960");
}

// The parser keeps a reference to each value, so the entries of the arguments must stay in place
// until parsing ends. Fallthrough lets the general options follow the command's name too.
void AddCommand(CLI::App& line, const Command& command, Command::Arguments& arguments) {
  CLI::App* words = line.add_subcommand(command.name, command.help)->fallthrough();
  for (const Command::Parameter& parameter : command.parameters) {
    // The default is stored before parsing, so the command finds an entry for each parameter,
    // empty if it has no default.
    std::string& value = arguments[parameter.name] = parameter.byDefault.value_or("");
    if (parameter.isFlag) {
      words->add_flag_callback(parameter.name, [&value] { value = "1"; }, parameter.help);
    } else {
      // A parameter without a default must be given.
      words->add_option(parameter.name, value, parameter.help)->required(!parameter.byDefault);
    }
  }
}

int Main(int argc, char** argv) {
  HarnessOptions options;
  std::map<std::string, Command::Arguments> arguments;
  CLI::App line("Plays Quindle Pets with no window, on a stepped clock.", "quindle-drive");
  line.require_subcommand(1);
  AddOptions(line, options);
  // Adding entries to a std::map does not move the earlier ones, so references taken for one
  // command survive the next.
  for (const Command& command : AllTopics().commands) AddCommand(line, command, arguments[command.name]);
  try {
    // Help requests arrive as CLI::Success and exit with 0; a mistake in the arguments passes on
    // to the handler around main.
    line.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return line.exit(done);
  }

  // Line buffering lets a reader on a pipe see each line as it is finished. It has to be set
  // before anything is written to stdout.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Harness::SetLateFailureHandler([](const std::string& message) {
    fmt::print(stderr, "quindle-drive: while quitting: {}\n", message);
    failedLate = true;
  });
  for (const Command& command : AllTopics().commands) {
    if (line.got_subcommand(command.name)) command.run(options, arguments[command.name]);
  }
  // A command can return normally although its harness failed while quitting, and only this flag
  // carries that into the exit code.
  return failedLate ? 1 : 0;
}

}  // namespace
}  // namespace Quindle

int main(int argc, char** argv) try { return Quindle::Main(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "quindle-drive: {}\n", error.what());
  return 1;
}
