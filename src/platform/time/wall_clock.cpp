/*
 * Tells the time in UTC and locally from state kept per launch: an optional stopped moment, a sum
 * of advances and a zone. UtcNow combines the first two, and the local conversions add or subtract
 * the zone's offset. That offset is either fixed or looked up by the C library through TZ, which
 * SetZone switches.
 */
#include "platform/time/wall_clock.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/base/launch.h"

namespace Quindle {
namespace {

// The C library knows named zones only through the process's TZ variable, which is put back when the launch ends.
class NamedZone {
 public:
  explicit NamedZone(const std::string& name) {
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (const char* previous = std::getenv("TZ")) m_previous = previous;
    setenv("TZ", name.c_str(), 1);
    tzset();
  }
  NamedZone(const NamedZone&) = delete;
  NamedZone& operator=(const NamedZone&) = delete;
  ~NamedZone() {
    m_previous ? setenv("TZ", m_previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_previous;
};

struct ClockState {
  std::optional<DateTime> stoppedAt;
  TimeSpan advanced;
  std::optional<TimeSpan> fixedOffset;
  std::optional<NamedZone> namedZone;
};

TimeSpan OffsetAt(DateTime utc) {
  if (const auto& fixed = PerLaunch<ClockState>().fixedOffset) return *fixed;
  const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

std::optional<TimeSpan> ParseOffset(std::string_view zone) {
  if (zone == "UTC") return TimeSpan();
  if (!zone.starts_with('+') && !zone.starts_with('-')) return std::nullopt;
  // The offset is read as a time of day, so it can be at most 23:59.
  const std::optional<DateTime> time = DateTime::ParseExact(zone.substr(1), "HH:mm");
  if (!time) return std::nullopt;
  return zone.starts_with('-') ? -time->TimeOfDay() : time->TimeOfDay();
}

}  // namespace

DateTime WallClock::SystemUtcNow() {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count() / 100);
}

DateTime WallClock::UtcNow() {
  const ClockState& state = PerLaunch<ClockState>();
  return (state.stoppedAt ? *state.stoppedAt : SystemUtcNow()) + state.advanced;
}

DateTime WallClock::Now() { return ToLocal(UtcNow()); }
DateTime WallClock::ToLocal(DateTime utc) { return utc + OffsetAt(utc); }
// The inner lookup reads local time as if it were UTC; the outer one uses the moment that gives.
// When Berlin goes from +1 to +2 at 01:00 UTC, local 01:30 first gets +2, hence 23:30, where +1
// holds, so the result is 00:30.
DateTime WallClock::ToUtc(DateTime local) { return local - OffsetAt(local - OffsetAt(local)); }

void WallClock::Set(DateTime utc) {
  ClockState& state = PerLaunch<ClockState>();
  state.stoppedAt = utc;
  // Otherwise earlier advances would shift the new moment.
  state.advanced = {};
}

void WallClock::Advance(TimeSpan span) { PerLaunch<ClockState>().advanced += span; }

bool WallClock::SetZone(const std::string& zone) {
  const std::optional<TimeSpan> offset = ParseOffset(zone);
  // The file is looked for because tzset reports no error for an unknown name.
  if (!offset && (zone.empty() || access(("/usr/share/zoneinfo/" + zone).c_str(), R_OK) != 0)) return false;
  ClockState& state = PerLaunch<ClockState>();
  state.fixedOffset = offset;
  // A change to a fixed offset must also put TZ back.
  state.namedZone.reset();
  if (!offset) state.namedZone.emplace(zone);
  return true;
}

}  // namespace Quindle
