/*
 * Turns a tick count into calendar fields and text, and back. Results pass through FromTicks,
 * which pins them to the years 1 to 9999, so the divisions below can count on ticks that are not
 * negative. The chrono calendar supplies the dates, with day counts shifted between year 1 and
 * 1970. ToString and ParseExact split patterns with the same tokeniser, and Parse tries a few
 * fixed patterns.
 */
#include "platform/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace Quindle {
namespace {

// Whole days from 1 January of year 1 to 1970 here, and to 1601 below; LAST_TICK is one tick short
// of year 10000.
constexpr std::int64_t UNIX_EPOCH_DAYS = 719'162;
constexpr std::int64_t FILE_TIME_EPOCH_TICKS = 584'388 * TimeSpan::TICKS_PER_DAY;
constexpr std::int64_t LAST_TICK = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

std::chrono::year_month_day CalendarDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

// A run of one field letter, or literal text when `field` is 0.
struct PatternToken {
  char field = 0;
  std::string_view text;
};

// The tokens are views into `pattern`, so its characters must outlive them. A quote with no
// partner makes the rest of the pattern literal.
std::vector<PatternToken> Tokenise(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    if (letter == '\'') {
      const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
      tokens.push_back({0, quoted});
      pattern.remove_prefix(std::min(pattern.size(), quoted.size() + 2));
    } else {
      const bool isField = std::string_view("yMdHhmsft").find(letter) != std::string_view::npos;
      tokens.push_back({isField ? letter : '\0', pattern.substr(0, pattern.find_first_not_of(letter))});
      pattern.remove_prefix(tokens.back().text.size());
    }
  }
  return tokens;
}

int FieldValue(DateTime time, char field) {
  switch (field) {
    case 'y': return time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    // Hours 0 and 12 both become 12, and 13 becomes 1.
    case 'h': return (time.Hour() + 11) % 12 + 1;
    case 'm': return time.Minute();
    case 's': return time.Second();
    default: return time.TimeOfDay().Milliseconds();
  }
}

bool Take(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

// A field of one letter takes one or two digits, any other exactly its width.
std::optional<int> TakeDigits(std::string_view& text, std::size_t width) {
  // The cap of four digits keeps stoi within range, and a field of more than four letters matches
  // nothing.
  const std::size_t count =
      std::min({text.find_first_not_of("0123456789"), text.size(), std::clamp<std::size_t>(width, 2, 4)});
  if (count < width) return std::nullopt;
  const int value = std::stoi(std::string(text.substr(0, count)));
  text.remove_prefix(count);
  return value;
}

}  // namespace

// Time parts out of range carry over: hour 25 gives 01:00 on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
  *this = UnixEpoch().AddDays(static_cast<double>(days)).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

// Sums saturate here. A span is at most 4e18 ticks and a date about 3.2e18, so the addition in
// operator+ stays within 64 bits before the clamp.
DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime time;
  time.m_ticks = std::clamp<std::int64_t>(ticks, 0, LAST_TICK);
  return time;
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
  return FromTicks(FILE_TIME_EPOCH_TICKS) + TimeSpan::FromTicks(fileTime);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::UnixEpoch() { return FromTicks(UNIX_EPOCH_DAYS * TimeSpan::TICKS_PER_DAY); }

std::int64_t DateTime::ToFileTime() const { return m_ticks - FILE_TIME_EPOCH_TICKS; }

std::int64_t DateTime::ToUnixMilliseconds() const {
  // Both sides are divided before the subtraction, so times before 1970 round down: one tick
  // before the epoch gives -1, not 0.
  return m_ticks / TimeSpan::TICKS_PER_MILLISECOND - UnixEpoch().m_ticks / TimeSpan::TICKS_PER_MILLISECOND;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(m_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Day 0, 1 January of year 1, is a Monday, hence the 1.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>((m_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string out;
  for (const auto& [field, text] : Tokenise(pattern)) {
    if (field == 0) {
      out += text;
    } else if (field == 't') {
      out += Hour() < 12 ? "AM" : "PM";
    } else {
      // The run's length is a minimum width: March is 03 for MM and 3 for M.
      out += fmt::format("{:0{}}", FieldValue(*this, field), text.size());
    }
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  std::map<char, int> fields{{'y', 1}, {'M', 1}, {'d', 1}};
  for (const PatternToken& token : Tokenise(pattern)) {
    if (token.field == 0) {
      if (!Take(text, token.text)) return std::nullopt;
    } else if (token.field == 't') {
      if (Take(text, "PM")) {
        fields['t'] = 12;
      } else if (!Take(text, "AM")) {
        return std::nullopt;
      }
    } else if (const std::optional<int> value = TakeDigits(text, token.text.size())) {
      fields[token.field] = *value;
    } else {
      return std::nullopt;
    }
  }
  // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. `contains` must come before fields['h'],
  // which inserts the key.
  const int hour = fields.contains('h') ? fields['h'] % 12 + fields['t'] : fields['H'];
  // Leftover text fails too. The year has its own test because the calendar accepts year 0.
  if (!text.empty() || fields['y'] < 1 || !CalendarDate(fields['y'], fields['M'], fields['d']).ok() || hour > 23 ||
      fields['h'] > 12 || fields['m'] > 59 || fields['s'] > 59) {
    return std::nullopt;
  }
  return DateTime(fields['y'], fields['M'], fields['d'], hour, fields['m'], fields['s']).AddMilliseconds(fields['f']);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The Z is only dropped; no zone conversion follows.
  if (text.ends_with('Z')) text.remove_suffix(1);
  // ParseExact must use up the whole text, so a short pattern cannot match the start of a longer
  // time.
  for (const char* time : {"", "THH:mm", "THH:mm:ss", " HH:mm", " HH:mm:ss"}) {
    if (const auto parsed = ParseExact(text, std::string("yyyy-MM-dd") + time)) return parsed;
  }
  return std::nullopt;
}

}  // namespace Quindle
