/*
 * Finds the weekly run of days around a moment by counting weekdays forward, modulo 7, from the
 * run's first day.
 */
#include "platform/time/weekdays.h"

#include <algorithm>
#include <array>

namespace Quindle {
namespace {

// In the order of Weekday, as an index is cast to it.
constexpr std::array<std::string_view, 7> NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

int DaysBetween(Weekday from, Weekday to) { return (static_cast<int>(to) - static_cast<int>(from) + 7) % 7; }

}  // namespace

std::optional<Weekday> ParseWeekday(std::string_view name) {
  const auto found = std::ranges::find(NAMES, name);
  if (found == NAMES.end()) return std::nullopt;
  return static_cast<Weekday>(found - NAMES.begin());
}

std::optional<DaySpan> WeeklySpanOn(DateTime moment, Weekday first, Weekday last) {
  // Friday to Monday has length 4; a Sunday is 2 days in, so the span runs from Friday's midnight
  // to Tuesday's.
  const int length = DaysBetween(first, last) + 1;
  const int daysGone = DaysBetween(first, moment.DayOfWeek());
  if (daysGone >= length) return std::nullopt;
  const DateTime start = moment.Date().AddDays(-daysGone);
  return DaySpan{start, start.AddDays(length)};
}

}  // namespace Quindle
