// The file times of the last ad rewards. Owned by UserData; every setter stores at once.
#pragma once

#include <string>

#include "core/save/stored.h"

namespace Quindle {

// Holds three independent file times as text, each under its own save key. The getters return
// references to the stored text, so a caller that still needs the old time after a set should copy
// it first.
class AdWatchData {
 public:
  const std::string& LastVideoRewardCoinTimestamp() const { return lastVideoRewardCoinTimestamp.Get(); }
  void SetLastVideoRewardCoinTimestamp(std::string value) { lastVideoRewardCoinTimestamp.Set(std::move(value)); }

  const std::string& LastVideoRewardBoxTimestamp() const { return lastVideoRewardBoxTimestamp.Get(); }
  void SetLastVideoRewardBoxTimestamp(std::string value) { lastVideoRewardBoxTimestamp.Set(std::move(value)); }

  const std::string& LastPlusFiveTimestamp() const { return lastPlusFiveTimestamp.Get(); }
  void SetLastPlusFiveTimestamp(std::string value) { lastPlusFiveTimestamp.Set(std::move(value)); }

 private:
  // The quoted names are the save keys; under a changed name, times saved earlier would no longer
  // be found.
  Stored<std::string> lastVideoRewardCoinTimestamp{"LastVideoRewardCoinTimestamp"};
  Stored<std::string> lastVideoRewardBoxTimestamp{"LastVideoRewardBoxTimestamp"};
  Stored<std::string> lastPlusFiveTimestamp{"LastPlusFiveTimestamp"};
};

}  // namespace Quindle
