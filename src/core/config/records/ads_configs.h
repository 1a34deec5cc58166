// Interstitial cool-downs, and the countries that count as top tier. Part of the miscellaneous record.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct AdsConfigs {
  std::vector<std::string> TopTierCountries{};
  int TopTierInterTimeInterval = 0;  // seconds
  int InterstitialTimeInterval = 0;  // seconds
};
QUINDLE_RECORD(AdsConfigs, TopTierCountries, TopTierInterTimeInterval, InterstitialTimeInterval)

}  // namespace Quindle
