// The `replay` command: a fuzz target on kept inputs, in any build.
#include <filesystem>

#include "driver/faults/fuzz_targets.h"
#include "driver/topics.h"
#include "platform/base/log.h"
#include "platform/data/files.h"

namespace Quindle {
namespace {

// Looks up a fuzz target by name and feeds it one file, or each entry of a folder in turn. Nothing
// here catches an exception, so the first input that throws ends the run.
void Replay(const HarnessOptions&, const Command::Arguments& arguments) {
  const FuzzTargets targets = AllFuzzTargets();
  const auto target = targets.find(arguments.at("TARGET"));
  if (target == targets.end()) throw Failure("there is no such fuzz target");
  Log::SetEnabled(false);
  const auto replay = [&](const std::string& file) {
    // Printed before the input runs, so after an exception the last name is the one that failed.
    fmt::print("{}\n", file);
    const auto bytes = ReadWholeFile(file);
    if (!bytes) throw Failure("cannot read " + file);
    target->second(*bytes);
  };
  const std::string& path = arguments.at("PATH");
  if (!std::filesystem::is_directory(path)) return replay(path);
  // Does not descend into subfolders, and the order of entries is unspecified.
  for (const auto& file : std::filesystem::directory_iterator(path)) replay(file.path());
}

}  // namespace

void AddReplayTopic(Topics& topics) {
  topics.commands.push_back({"replay",
                             "Run a fuzz target on kept inputs",
                             {{"TARGET", "A folder's name in tests/corpus"}, {"PATH", "An input, or a folder of them"}},
                             Replay});
}

}  // namespace Quindle
