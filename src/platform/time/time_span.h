// A signed length of time in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>

namespace Quindle {

// Each way of making a span keeps it within MAX_TICKS on either side of zero: FromTicks and
// FromUnits clamp, and sums and differences go back through FromTicks. Two spans at the limit add
// up to 8e18, which still fits in 64 bits, so the clamp sees the true sum. The constructor that
// takes ticks does not clamp, so code inside the class must pass it a value already in range.
class TimeSpan {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
  // Longer spans (over 12,000 years) are cut to this, so that sums with stored nonsense cannot overflow.
  static constexpr std::int64_t MAX_TICKS = 4'000'000'000'000'000'000;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) {
    return TimeSpan(ticks > MAX_TICKS ? MAX_TICKS : ticks < -MAX_TICKS ? -MAX_TICKS : ticks);
  }
  // Fractions count: 1.5 gives 15,000 ticks. NaN gives a span of zero, and an infinity the longest
  // span of its sign.
  static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TICKS_PER_MILLISECOND); }
  static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TICKS_PER_SECOND); }
  static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TICKS_PER_MINUTE); }
  static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TICKS_PER_HOUR); }
  static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TICKS_PER_DAY); }

  constexpr std::int64_t Ticks() const { return m_ticks; }

  // The components of "2 d 03:04:05"; all negative in a negative span.
  constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
  // The division drops the smaller units, rounding toward zero, and the remainder drops the larger
  // ones: 27 h 30 min has Days 1, Hours 3 and Minutes 30, while -90 min has Hours -1 and Minutes
  // -30.
  constexpr int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

  // The whole span in one unit, fraction included: 90 min is 1.5 hours. Past 2^53 ticks, about 28
  // years, a double no longer holds every tick.
  constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
  constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TICKS_PER_MILLISECOND; }

  // Needs no clamp, as the range is symmetric.
  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(m_ticks + other.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(m_ticks - other.m_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

  static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const auto limit = static_cast<double>(MAX_TICKS / ticksPerUnit);
    // The range test is negated so that NaN fails it too and ends as 0. It must precede the cast
    // to an integer, which is undefined for values that do not fit.
    if (!(count > -limit && count < limit)) return TimeSpan(count > 0 ? MAX_TICKS : count < 0 ? -MAX_TICKS : 0);
    // The whole units are multiplied as integers, which keeps Unix milliseconds exact.
    const auto whole = static_cast<std::int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
    // Rounds half a tick away from zero, where the cast alone would truncate: -1.5 becomes -2.
    return TimeSpan(whole * ticksPerUnit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }

  std::int64_t m_ticks = 0;
};

}  // namespace Quindle
