// The free-coin and free-booster ads watched on the local day of each count's file time. Owned by UserData; every
// setter stores at once.
#pragma once

#include <string>

#include "core/save/stored.h"

namespace Quindle {

class FreeAdRewards {
 public:
  int FreeCoinAdCount() const { return freeCoinAdCount.Get(); }
  void SetFreeCoinAdCount(int value) { freeCoinAdCount.Set(value); }

  const std::string& FreeCoinAdTimeStamp() const { return freeCoinAdTimeStamp.Get(); }
  void SetFreeCoinAdTimeStamp(std::string value) { freeCoinAdTimeStamp.Set(std::move(value)); }

  int FreeBoostAdCount() const { return freeBoostAdCount.Get(); }
  void SetFreeBoostAdCount(int value) { freeBoostAdCount.Set(value); }

  const std::string& FreeBoostAdTimeStamp() const { return freeBoostAdTimeStamp.Get(); }
  void SetFreeBoostAdTimeStamp(std::string value) { freeBoostAdTimeStamp.Set(std::move(value)); }

 private:
  Stored<int> freeCoinAdCount{"FreeCoinAdCount", 0, {.least = 0}};
  Stored<std::string> freeCoinAdTimeStamp{"FreeCoinAdTimeStamp"};
  Stored<int> freeBoostAdCount{"FreeBoostAdCount", 0, {.least = 0}};
  Stored<std::string> freeBoostAdTimeStamp{"FreeBoostAdTimeStamp"};
};

}  // namespace Quindle
