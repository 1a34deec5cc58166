// The free-booster ads watched inside levels. Owned by UserData; every setter stores at once.
#pragma once

#include <string>

#include "core/save/stored.h"

namespace Quindle {

class AdBoosterData {
 public:
  // A file time of the server clock.
  const std::string& LastWatchTime() const { return lastWatchTime.Get(); }
  void SetLastWatchTime(std::string value) { lastWatchTime.Set(std::move(value)); }

  // Since the count was last renewed.
  int WatchCount() const { return watchCount.Get(); }
  void SetWatchCount(int value) { watchCount.Set(value); }

 private:
  Stored<std::string> lastWatchTime{"LastWatchTime"};
  Stored<int> watchCount{"WatchCount", 0, {.least = 0}};
};

}  // namespace Quindle
