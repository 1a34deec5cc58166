/*
 * Converts moments to and from Unix milliseconds and file time text, and splits durations into six
 * units. The unit table must run from the largest to the smallest, because each division works on
 * what the previous one left over.
 */
#include "core/util/time_stamps.h"

#include <algorithm>
#include <vector>

#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle::Util {
namespace {

struct TimeUnit {
  std::int64_t seconds;
  std::string_view brief, singular, plural;
};

constexpr TimeUnit UNITS[] = {
    {31'104'000, "y ", " year ", " years "}, {2'592'000, "m ", " month ", " months "},
    {86'400, "d ", " day ", " days "},       {3600, "h ", " hour ", " hours "},
    {60, "m ", " min ", " mins "},           {1, "s ", " sec ", " secs "},
};

}  // namespace

double ConvertToTimestamp(DateTime value) { return (value - DateTime::UnixEpoch()).TotalMilliseconds(); }

DateTime ConvertTimeStampToDateTime(double milliseconds) { return DateTime::UnixEpoch().AddMilliseconds(milliseconds); }

std::string FileTimeText(DateTime utc) { return std::to_string(utc.ToFileTime()); }

std::optional<DateTime> ParseFileTime(std::string_view text) {
  const std::optional<std::int64_t> fileTime = ParseInt64(text);
  if (!fileTime || *fileTime < 0) return std::nullopt;
  return DateTime::FromFileTime(*fileTime);
}

std::string GetPeriodString(bool bShort, std::string_view strSingular, std::string_view strPlural,
                            std::string_view strShort, std::int64_t amt) {
  // Everything below 2 takes the singular, so zero reads "0 sec".
  return std::string(bShort ? strShort : amt < 2 ? strSingular : strPlural);
}

std::string ConvertSecondsToReadableTime(std::int64_t totalSeconds, bool bShortStrings, bool bFullDenominations) {
  struct Term {
    std::int64_t amount;
    std::string text;
  };
  std::vector<Term> terms;
  // A negative duration counts as zero.
  std::int64_t rest = std::max<std::int64_t>(totalSeconds, 0);
  for (const TimeUnit& unit : UNITS) {
    const std::int64_t amount = rest / unit.seconds;
    rest %= unit.seconds;
    terms.push_back({amount, std::to_string(amount) +
                                 GetPeriodString(bShortStrings, unit.singular, unit.plural, unit.brief, amount)});
  }

  std::string text;
  if (bFullDenominations) {
    for (const Term& term : terms) text += term.text;
    return text;
  }
  // The search leaves out the last term and returns it when nothing matches, so `leading` can be
  // dereferenced even for a duration of 0, which gives "0 sec".
  const auto leading = std::find_if(terms.begin(), terms.end() - 1, [](const Term& term) { return term.amount > 0; });
  text = leading->text;
  // Only the direct neighbour may follow: 3605 seconds is 1 hour, 0 minutes and 5 seconds, and
  // reads "1 hour".
  if (const auto next = leading + 1; next != terms.end() && next->amount > 0) text += next->text;
  return Trim(text);
}

}  // namespace Quindle::Util
