/*
 * Keeps a finished crash message in a fixed buffer and prints it when a fatal signal arrives.
 * `SetUserMetadata` formats the whole message anew from all the launch's values; until its first
 * call the length is 0 and a crash prints nothing.
 */
#include "platform/device/crash_report.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <map>

#include "platform/base/launch.h"

namespace Quindle::CrashReport {
namespace {

struct Metadata {
  std::map<std::string, std::string> values;
};

// Written beforehand, because a signal handler may neither allocate nor format.
std::array<char, 512> report;
std::size_t reportLength = 0;

void OnCrash(int signal) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, report.data(), reportLength);
  // With the default action restored, raising the signal again ends the process with the original
  // cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void Install() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnCrash);
}

void SetUserMetadata(const std::string& key, std::string value) {
  auto& values = PerLaunch<Metadata>().values;
  values[key] = std::move(value);
  // `size` counts the untruncated text, so it is capped at the buffer's length, or the handler
  // would read past the end.
  reportLength =
      std::min(report.size(), fmt::format_to_n(report.data(), report.size(), "Crashed with {}\n", values).size);
}

}  // namespace Quindle::CrashReport
