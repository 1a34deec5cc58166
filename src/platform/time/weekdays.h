// Runs of days that come round every week, such as Friday to Monday.
#pragma once

#include <optional>
#include <string_view>

#include "platform/time/date_time.h"

namespace Quindle {

// An English name, in its exact case.
std::optional<Weekday> ParseWeekday(std::string_view name);

// From the midnight that begins the first day to the one that ends the last.
struct DaySpan {
  DateTime start;
  DateTime end;
};

// None when the moment's weekday lies outside the run.
std::optional<DaySpan> WeeklySpanOn(DateTime moment, Weekday first, Weekday last);

}  // namespace Quindle
