/*
 * Turns durations and large numbers into label text, converts amounts through tiered rate tables,
 * and answers questions about e-mail text, the network and the calendar week. The number formats
 * share one template, and the converters share one walk over their tables from the top tier down.
 * Thresholds must rise within a table, since each tier starts where the one before it ends.
 */
#include "core/util/utility.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/data/format.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/time/wall_clock.h"

namespace Quindle::Utility {
namespace {

constexpr int MINUTE = 60;

template <class Number>
std::string Abbreviate(Number number, int decimalPlace) {
  // For each count of decimals, the patterns of billions, millions and thousands.
  constexpr std::array<std::array<std::string_view, 3>, 3> PATTERNS = {{
      {"{0:0}B", "{0:0}M", "{0:0}K"},
      {"{0:0.0}B", "{0:0.0}M", "{0:0.0}K"},
      {"{0:0.00}B", "{0:0.00}M", "{0:0.00}K"},
  }};
  constexpr std::array<float, 3> UNITS = {1e9f, 1e6f, 1e3f};
  if (decimalPlace >= 0 && decimalPlace < std::ssize(PATTERNS)) {
    const auto value = static_cast<float>(number);
    // Units run from the largest down and the first that fits wins: 1,500,000 is below 1e9 but
    // reaches 1e6, so one decimal gives "1.5M".
    for (std::size_t unit = 0; unit < UNITS.size(); ++unit) {
      if (value >= UNITS[unit])
        return Format(PATTERNS[static_cast<std::size_t>(decimalPlace)][unit], value / UNITS[unit]);
    }
  }
  return Format("{0}", number);
}

template <class Input>
struct Tier {
  Input threshold;
  float value;

  // `value` is the result for a whole `threshold`, so the two together only set a rate. At 46 for
  // 3600, an amount of 1800 gives 23.
  float Convert(Input amount) const { return static_cast<float>(amount) / (static_cast<float>(threshold) / value); }
};

// Converts what lies above the first threshold, and leaves the rest in `amount`.
template <class Input, std::size_t N>
std::int64_t ConvertUpperTiers(const Tier<Input> (&tiers)[N], Input& amount) {
  std::int64_t sum = 0;
  // The last tier has no upper end, so amounts beyond its threshold go on at its rate.
  for (std::size_t upper = N - 1; upper > 0; --upper) {
    const Input floor = tiers[upper - 1].threshold;
    if (amount <= floor) continue;
    // Each tier is rounded by itself. For 7200 seconds, `TimeToGold` gets 39 for the 3600 above
    // the hour and 45 for the 3540 between minute and hour, then adds 1 for the first minute: 85.
    sum += std::llrint(tiers[upper].Convert(amount - floor));
    // The next lower tier must see only what lies within its own range, or the part just converted
    // would count twice.
    amount = floor;
  }
  return sum;
}

template <class Input, std::size_t N>
std::int64_t Convert(const Tier<Input> (&tiers)[N], Input amount) {
  // This has to come first, because it lowers `amount` to at most the first threshold. The
  // remainder is rounded up, so even the smallest positive amount gives at least 1.
  const std::int64_t upper = ConvertUpperTiers(tiers, amount);
  return amount > 0 ? upper + std::llrint(std::ceil(tiers[0].Convert(amount))) : upper;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsAlphanumeric(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// A plain letter or digit at each end, and letters of any script, digits or `marks` between them.
bool IsAddressWord(std::string_view word, std::string_view marks) {
  const auto fits = [marks](char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and pass without a look at which
    // character they form. Without the cast they would be negative where `char` is signed, and
    // fail the comparison.
    return IsAlphanumeric(c) || static_cast<unsigned char>(c) >= 0x80 || marks.find(c) != std::string_view::npos;
  };
  // The test for an empty word must stay in front, since `front` and `back` need a character. A
  // single letter or digit serves as both ends.
  return !word.empty() && IsAlphanumeric(word.front()) && IsAlphanumeric(word.back()) &&
         std::ranges::all_of(word, fits);
}

}  // namespace

std::string FormatTime(int seconds) { return FormatTime(seconds, true); }

std::string FormatTime(std::int64_t seconds, bool showSeconds) {
  // From one hour up, `showSeconds` makes no difference.
  if (seconds >= day) return Format("{0:0}d {1:00}h", seconds / day, seconds % day / hour);
  if (seconds >= hour) return Format("{0:00}h {1:00}m", seconds / hour, seconds % hour / MINUTE);
  if (!showSeconds) return Format("{0:00}m", seconds / MINUTE + 1);
  if (seconds >= MINUTE) return Format("{0:00}m {1:00}s", seconds / MINUTE, seconds % MINUTE);
  return Format("{0:00}s", seconds);
}

std::string FormatTimeToRound(int seconds) {
  if (seconds >= day) return Format("{0:0}d", seconds / day);
  if (seconds >= hour) return Format("{0:0}h", seconds / hour);
  if (seconds >= MINUTE) return Format("{0:0}m", seconds / MINUTE);
  return Format("{0:0}s", seconds);
}

std::string FormatNumber(int number, int decimalPlace) { return Abbreviate(number, decimalPlace); }

std::string FormatNumber(std::int64_t number, int decimalPlace) { return Abbreviate(number, decimalPlace); }

std::string FormatNumber(float number, int decimalPlace) { return Abbreviate(number, decimalPlace); }

int TimeToGold(std::int64_t time) {
  static constexpr Tier<std::int64_t> TIERS[] = {{MINUTE, 1}, {hour, 46}, {day, 934}, {604'800, 6048}};
  const std::int64_t upper = ConvertUpperTiers(TIERS, time);
  // Any part of the first minute costs as much as all of it.
  return static_cast<int>(upper) + (time >= 1 ? static_cast<int>(TIERS[0].value) : 0);
}

int CashToGold(std::int64_t cash) {
  static constexpr Tier<std::int64_t> TIERS[] = {
      {100'000, 2},         {1'000'000, 8},         {10'000'000, 35},         {100'000'000, 145},
      {1'000'000'000, 603}, {10'000'000'000, 2512}, {100'000'000'000, 10466}, {1'000'000'000'000, 43607},
  };
  return static_cast<int>(Convert(TIERS, cash));
}

std::int64_t CashCostToTime(std::int64_t cash) {
  // The values need not rise along with the thresholds, as the last tier shows, because each one
  // only sets the rate of its own tier.
  static constexpr Tier<std::int64_t> TIERS[] = {
      {1'000'000, 200},
      {10'000'000, 1379},
      {100'000'000, 7046},
      {1'000'000'000, 26664},
      {10'000'000'000, 74740},
      {100'000'000'000, 155186},
      {1'000'000'000'000, 238680},
      {10'000'000'000'000, 271922},
      {100'000'000'000'000, 229478},
  };
  return Convert(TIERS, cash);
}

std::int64_t HealthToTime(float health) {
  static constexpr Tier<float> TIERS[] = {
      {1e3f, 200}, {1e4f, 500}, {1e5f, 1250}, {1e6f, 3125}, {1e7f, 7813}, {1e8f, 19531}, {1e9f, 48828},
  };
  return Convert(TIERS, health);
}

// By hand, because the equivalent regular expression backtracks exponentially on a long name without an "@".
bool IsValidEmail(std::string_view text) {
  const std::vector<std::string> halves = Split(text, '@');
  if (halves.size() != 2 || !IsAddressWord(halves[0], "-._")) return false;
  std::vector<std::string> labels = Split(halves[1], '.');
  // The last label has a rule of its own, two to nine plain letters, so it is taken off before the
  // others are checked. A domain without a dot then leaves no labels and is refused.
  const std::string top = labels.back();
  labels.pop_back();
  // Two characters are the minimum here because the pattern asks for a separate first and last
  // one; the part before the "@" may be a single character.
  const auto isLabel = [](const std::string& label) { return label.size() >= 2 && IsAddressWord(label, "-_"); };
  return !labels.empty() && std::ranges::all_of(labels, isLabel) && top.size() >= 2 && top.size() <= 9 &&
         std::ranges::all_of(top, IsLetter);
}

bool CheckInternet() { return Device::Instance().IsReachable(); }

int GetCurrentWeekOfYear() {
  const DateTime today = WallClock::UtcNow();
  // Shifts the weekday so that Monday is 0 and Sunday 6. If the year starts on a Thursday this is
  // 3: January 4 gives (3 + 3) / 7 + 1 = 1, and January 5 gives (4 + 3) / 7 + 1 = 2.
  const int daysFromMondayToNewYear = (static_cast<int>(DateTime(today.Year(), 1, 1).DayOfWeek()) + 6) % 7;
  return (today.DayOfYear() - 1 + daysFromMondayToNewYear) / 7 + 1;
}

}  // namespace Quindle::Utility
