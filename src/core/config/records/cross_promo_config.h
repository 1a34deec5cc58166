// The other games that may be promoted. Part of the miscellaneous record.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct GamePromoConfig {
  std::string UniqueId{};  // also names its picture
  std::string ImageURL{};
  std::string AndroidBundleId{};
  std::string IosURLScheme{};
  std::string IosAppId{};
  std::string GameName{};
};
QUINDLE_RECORD(GamePromoConfig, UniqueId, ImageURL, AndroidBundleId, IosURLScheme, IosAppId, GameName)

struct CrossPromoConfig {
  int CoinReward = 0;
  int HoursForSwitchingGame = 0;
  std::vector<GamePromoConfig> GamesToPromote{};
};
QUINDLE_RECORD(CrossPromoConfig, CoinReward, HoursForSwitchingGame, GamesToPromote)

}  // namespace Quindle
