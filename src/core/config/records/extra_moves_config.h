// The continue offers of a level that has run out. Part of the rewards record.
#pragma once

#include <vector>

#include "core/vocabulary/boost_type.h"
#include "platform/data/record.h"

namespace Quindle {

struct ContinueConfigNew {
  int ExtraMovesWithCoins = 0;
  int ExtraSecWithCoins = 0;
  int CoinsCost = 0;
  int ExtraMovesWithAds = 0;
  int ExtraSecWithAds = 0;
  int AdCount = 0;                  // 0: no ad continue
  std::vector<BoostType> Boosts{};  // placed after a coin continue
};
QUINDLE_RECORD(ContinueConfigNew, ExtraMovesWithCoins, ExtraSecWithCoins, CoinsCost, ExtraMovesWithAds, ExtraSecWithAds,
               AdCount, Boosts)

// The chance that a level offers ad continues.
struct ExtraMoveProbability {
  int LevelRange = 0;                     // levels in a band
  std::vector<int> ProbabiltyPerRange{};  // percent, by band

  // A fresh draw at every call. Levels past the last band use the last band.
  bool IsProbabiltyTrue(int currLevel) const;
};
QUINDLE_RECORD(ExtraMoveProbability, LevelRange, ProbabiltyPerRange)

struct ExtraMovesConfig {
  std::vector<ContinueConfigNew> ContinueConfigList{};  // one for each fail, the last one repeating
  ExtraMoveProbability ProbabilityConfig{};
  ExtraMoveProbability ProbabilityConfigSpender{};
};
QUINDLE_RECORD(ExtraMovesConfig, ContinueConfigList, ProbabilityConfig, ProbabilityConfigSpender)

}  // namespace Quindle
