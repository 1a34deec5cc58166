// The player's lives and infinite lives. Owned by UserData; every setter stores at once.
#pragma once

#include <string>

#include "core/save/stored.h"

namespace Quindle {

class LivesSaveData {
 public:
  // A file time; empty when no infinite lives run.
  const std::string& InfiniteStartTime() const { return infiniteStartTime.Get(); }
  void SetInfiniteStartTime(std::string value) { infiniteStartTime.Set(std::move(value)); }

  // Seconds from that start; grants add to it.
  int InfiniteDuration() const { return infiniteDuration.Get(); }
  void SetInfiniteDuration(int value) { infiniteDuration.Set(value); }

  int LivesCount() const { return livesCount.Get(); }
  void SetLivesCount(int value) { livesCount.Set(value); }

  // The file time at which the running regeneration interval began; empty when lives are full.
  const std::string& LivesTimeStamp() const { return livesTimeStamp.Get(); }
  void SetLivesTimeStamp(std::string value) { livesTimeStamp.Set(std::move(value)); }

 private:
  Stored<std::string> infiniteStartTime{"InfiniteStartTime"};
  Stored<int> infiniteDuration{"InfiniteDuration", 0, {.least = 0}};
  Stored<int> livesCount{"LivesCount", 5, {.least = 0}};
  Stored<std::string> livesTimeStamp{"LivesTimeStamp"};
};

}  // namespace Quindle
