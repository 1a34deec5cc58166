#include "backend/status_lines.h"

#include <fmt/format.h>

namespace Quindle::Backend {

std::string StartLine(const std::string& url, const FrontLimits& limits) {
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
    const std::uint64_t since = count - (earlier == before.refusals.end() ? 0 : earlier->second);
    if (since > 0) refusals += fmt::format("{}{} ({})", refusals.empty() ? "" : ", ", reason, since);
  }
  return fmt::format(
      "In the last minute: {} requests answered; refused: {}. Now: {} players online, {} connections "
      "open ({} draining), {} long polls held",
      now.answered - before.answered, refusals.empty() ? "none" : refusals, playersOnline, now.connections,
      now.draining, now.polls);
}

}  // namespace Quindle::Backend
