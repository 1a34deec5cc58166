// The daily login streak. Owned by UserData; every setter stores at once.
#pragma once

#include <string>

#include "core/save/stored.h"

namespace Quindle {

class DailyLoginSaveData {
 public:
  // A file time of the server clock; empty before the first claim.
  const std::string& LastCollectedTime() const { return lastCollectedTime.Get(); }
  void SetLastCollectedTime(std::string value) { lastCollectedTime.Set(std::move(value)); }

  // The day to claim next, 1 to 7.
  int StreakDay() const { return streakDay.Get(); }
  void SetStreakDay(int value) { streakDay.Set(value); }

 private:
  Stored<std::string> lastCollectedTime{"LastCollectedTime"};
  Stored<int> streakDay{"StreakDay", 1, {.least = 1, .most = 7}};
};

}  // namespace Quindle
