// quindle-fuzz --TARGET [libFuzzer's options and folders]. libFuzzer itself ignores words that begin with "--".
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "driver/faults/fuzz_targets.h"
#include "platform/base/log.h"

namespace {

// Runs one fuzz target per process: libFuzzer calls the initializer once, which sets this pointer
// or exits, so it is never null when inputs arrive.
Quindle::FuzzTarget chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
  const Quindle::FuzzTargets targets = Quindle::AllFuzzTargets();
  for (const auto& [name, target] : targets) {
    // With several targets named, the last in the order of the list wins, whatever their order on
    // the command line.
    if (std::find(*words, *words + *count, "--" + name) != *words + *count) chosen = target;
  }
  if (!chosen) {
    fmt::print(stderr, "quindle-fuzz: name one target:\n");
    for (const auto& [name, target] : targets) fmt::print(stderr, "  --{}\n", name);
    std::exit(1);
  }
  Quindle::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The length goes along because libFuzzer's bytes may hold zeros and do not end with one.
  chosen({reinterpret_cast<const char*>(data), size});
  return 0;
}
