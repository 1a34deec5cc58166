// The two forms in which moments are stored, and durations in words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace Quindle::Util {

// Milliseconds since 1970, taking the clock reading as it is, without a change of zone.
double ConvertToTimestamp(DateTime value);
DateTime ConvertTimeStampToDateTime(double milliseconds);

// The save store's form of a moment: the decimal text of its UTC file time.
std::string FileTimeText(DateTime utc);
// The UTC moment; none for an empty or malformed text.
std::optional<DateTime> ParseFileTime(std::string_view text);

// The two leading units ("1 hour 2 mins", "1h 2m"), or all six. A month has 30 days and a year 360.
std::string ConvertSecondsToReadableTime(std::int64_t totalSeconds, bool bShortStrings = false,
                                         bool bFullDenominations = false);
std::string GetPeriodString(bool bShort, std::string_view strSingular, std::string_view strPlural,
                            std::string_view strShort, std::int64_t amt);

}  // namespace Quindle::Util
