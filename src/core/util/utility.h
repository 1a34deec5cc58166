// Durations and numbers as labels show them, tiered conversion curves, and a few questions to the device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quindle::Utility {

// In seconds: where the time formats change their leading unit.
inline constexpr int day = 86400;
inline constexpr int hour = 3600;

// The two leading units: "05s", "02m 05s", "01h 02m", "1d 01h".
std::string FormatTime(int seconds);
// Without seconds, a time below one hour is the minute that is running: 0 gives "01m".
std::string FormatTime(std::int64_t seconds, bool showSeconds);
// One unit, rounded down: "59s", "1h".
std::string FormatTimeToRound(int seconds);

// "1.23K", "1.5M", "2B", with 0 to 2 decimals; any other count, or a number below 1000, gives the plain number.
std::string FormatNumber(int number, int decimalPlace);
std::string FormatNumber(std::int64_t number, int decimalPlace);
std::string FormatNumber(float number, int decimalPlace);

// Each tier of the input converts at a rate of its own. 0 or less gives 0.
int TimeToGold(std::int64_t time);
int CashToGold(std::int64_t cash);
std::int64_t CashCostToTime(std::int64_t cash);
std::int64_t HealthToTime(float health);

// Whether the whole text matches
//   ^([0-9a-zA-Z]([-\.\w]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})$
// where \w is a letter of any script, a digit or "_". It is matched by hand, in linear time.
bool IsValidEmail(std::string_view text);
// Whether there is any network, with or without a way to the internet.
bool CheckInternet();
// Of the UTC date. Weeks begin on Monday, and week 1 holds the first of January.
int GetCurrentWeekOfYear();

}  // namespace Quindle::Utility
