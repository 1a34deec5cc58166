// The `script` command, and the steps that pass time, leave the game and look at it.
#include <fmt/core.h>

#include <iostream>
#include <iterator>

#include "app/app.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/data/files.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Quindle {
namespace {

// Plays a script from a file or standard input on a new game, and registers steps that a script
// can use. The text is read before the game is made, so an unreadable file fails without a launch.
// A step receives the game and its argument as text, and converts that text itself.
void PlayScript(const HarnessOptions& options, const Command::Arguments& arguments) {
  const std::string& file = arguments.at("FILE");
  // Both branches become the nullable result of ReadWholeFile, so standard input passes the check
  // below even when it is empty.
  const auto script = file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadWholeFile(file);
  if (!script) throw Failure("cannot read " + file);
  Harness game(options);
  game.Run(*script);
}

// Other spellings, such as On or an empty argument, throw instead of counting as off.
bool OnOrOff(const std::string& state) {
  if (state != "on" && state != "off") throw Failure("expected on or off");
  return state == "on";
}

void SetNetwork(Harness&, const std::string& state) { Device::Instance().SetReachable(OnOrOff(state)); }

void SetLinks(Harness&, const std::string& state) { Device::Instance().SetOpensLinks(OnOrOff(state)); }

void HandOverToAPerson(Harness& game, const std::string&) {
  Window window(game.GetApp().GetEngine(), {"quindle-drive", game.Options().size});
  // Each window frame advances the game by one step, with the seconds that the window reports.
  window.Run([&game](double seconds) { game.Step(1, seconds); });
}

}  // namespace

void AddScriptTopic(Topics& topics) {
  topics.commands.push_back(
      {"script", "Run one step a line", {{"FILE", "The script; - is standard input"}}, PlayScript});

  // Steps are stored by name, so a second assignment to the same name replaces the first.
  auto& steps = topics.steps;
  steps["wait"] = [](Harness& game, const std::string& seconds) { game.Wait(NumberArgument(seconds)); };
  steps["until"] = [](Harness& game, const std::string& what) { game.Until(what); };
  steps["gone"] = [](Harness& game, const std::string& what) {
    game.Until([&] { return !game.IsShown(what); }, "it to go");
  };
  steps["clock"] = [](Harness& game, const std::string& seconds) { game.Clock(NumberArgument(seconds)); };
  steps["restart"] = [](Harness& game, const std::string&) { game.Restart(); };
  steps["network"] = SetNetwork;
  steps["links"] = SetLinks;
  steps["shot"] = [](Harness& game, const std::string& file) { game.Shot(file); };
  steps["tree"] = [](Harness& game, const std::string&) { fmt::print("{}", game.Tree()); };
  steps["window"] = HandOverToAPerson;
  steps["allow-error"] = [](Harness& game, const std::string& fragment) { game.ExpectError(fragment); };
}

}  // namespace Quindle
