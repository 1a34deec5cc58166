// A calendar date and time in ticks of 100 ns since the year 1, kept within the years 1 to 9999. It carries no zone:
// conversions to file time and Unix time take the value as it is, and `WallClock` converts between UTC and local time.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace Quindle {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(std::int64_t ticks);
  // Ticks since 1601.
  static DateTime FromFileTime(std::int64_t fileTime);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static DateTime UnixEpoch();

  std::int64_t Ticks() const { return m_ticks; }
  std::int64_t ToFileTime() const;
  std::int64_t ToUnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // From 1.
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  // The midnight that begins the day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::TICKS_PER_DAY); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  // Patterns are made of yyyy, MM or M, dd or d, HH or H, hh or h with tt (AM or PM), mm, ss and fff. Anything else,
  // and anything between single quotes, stands for itself.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd'T'HH:mm:ss") const;
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
  // "2026-03-01", optionally followed by "T" or a blank, "09:30", ":15" and "Z".
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const { return FromTicks(m_ticks + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t m_ticks = 0;
};

}  // namespace Quindle
