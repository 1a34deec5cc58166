// All that the driver can do. Each file of topics/ has one function that adds its steps, state fields, commands and
// gallery entries to these tables, and topics.cpp lists those functions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/harness.h"

namespace Quindle {

struct Command {
  // "FILE" is positional and "--plays" an option. One without a default must be given.
  struct Parameter {
    std::string name;
    std::string help;
    std::optional<std::string> byDefault;
    // Takes no value: reads "1" when given and "" when not.
    bool isFlag = false;
  };
  // By parameter name.
  using Arguments = std::map<std::string, std::string>;

  std::string name;
  std::string help;
  std::vector<Parameter> parameters;
  // Fails by throwing.
  std::function<void(const HarnessOptions&, const Arguments&)> run;
};

struct GalleryEntry {
  std::string name;
  // Takes a fresh launch to the screen. The gallery then lets it come to rest.
  std::function<void(Harness&)> show;
  // May change the options of that launch.
  std::function<void(HarnessOptions&)> configure;
};

struct Topics {
  // The argument is the rest of the line.
  std::map<std::string, std::function<void(Harness&, const std::string& argument)>> steps;
  // Each sets its own fields of `state`.
  std::vector<std::function<void(Json& state)>> stateWriters;
  // At every launch, before the services start: where options take effect.
  std::vector<std::function<void(Harness&)>> preparations;
  std::vector<Command> commands;
  // Called while a launch exists, so that they can read what the game has registered.
  std::vector<std::function<void(std::vector<GalleryEntry>&)>> gallerySources;
};

const Topics& AllTopics();

}  // namespace Quindle
