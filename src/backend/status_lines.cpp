/*
 * Formats the front's limits and its running counters as text. A minute's figures come from
 * subtracting an earlier snapshot from a later one; the caller keeps both, and no state is held
 * here.
 */
#include "backend/status_lines.h"

#include <fmt/format.h>

namespace Quindle::Backend {
namespace {

// "1 request", "2 requests".
std::string Count(std::uint64_t count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace

std::string StartLine(const std::string& url, const FrontLimits& limits) {
  // Shifting by 20 bits turns bytes into whole MB, rounding down: 268435456 becomes 256. The
  // timeout likewise loses any part of a second.
  return fmt::format(
      "Serving on {}: {} connections ({} an address), {} long polls ({} an address, {} a token), {} workers ({} an "
      "address), {} MB of bodies and answers; a kept connection is closed after {} s without a request",
      url, limits.connections, limits.connectionsPerAddress, limits.polls, limits.pollsPerAddress, limits.pollsPerToken,
      limits.workers, limits.workingPerAddress, limits.memoryBudget >> 20,
      std::chrono::duration_cast<std::chrono::seconds>(limits.idleTimeout).count());
}

std::string MinuteLine(const FrontCounts& before, const FrontCounts& now, std::size_t playersOnline) {
  std::string refusals;
  for (const auto& [reason, count] : now.refusals) {
    const auto earlier = before.refusals.find(reason);
    // A reason missing from the earlier snapshot counts from zero. The numbers are unsigned, so
    // `now` must be the later snapshot: 5 after 3 gives 2, but swapped they would wrap round.
    const std::uint64_t since = count - (earlier == before.refusals.end() ? 0 : earlier->second);
    if (since > 0) refusals += fmt::format("{}{} ({})", refusals.empty() ? "" : ", ", reason, since);
  }
  return fmt::format("In the last minute: {} answered; refused: {}. Now: {} online, {} open ({} draining), {} held",
                     Count(now.answered - before.answered, "request"), refusals.empty() ? "none" : refusals,
                     Count(playersOnline, "player"), Count(now.connections, "connection"), now.draining,
                     Count(now.polls, "long poll"));
}

}  // namespace Quindle::Backend
