// The continues of one play of a level: which offer is due, what the chosen one adds, and what has been spent on them.
#pragma once

#include <optional>

#include "core/config/records/extra_moves_config.h"

namespace Quindle {

class Continues {
 public:
  // Decides, once for the level, whether its offers may include ads.
  void DrawAdChance(int level);
  // The offer for the latest fail, the last one repeating; none when the configuration lists none.
  std::optional<ContinueConfigNew> GetContinueConfingNew();

  void ChooseCoins(const ContinueConfigNew& offer);
  void ChooseAds(const ContinueConfigNew& offer, int adsWatched);

  bool ShouldShowExtraMovesAds = false;
  int nCurrLevelFails = 0;
  int extraMovesNewConfig = 0;
  int extraSecsNewConfig = 0;
  bool noBoostOnExtraMoves = false;
  // Bought with coins since the last report.
  int extraMovesUsedInAnAttemt = 0;
  int nRetryAttempt = 0;
  int nRetryCoinsSpent = 0;
  int nRetryAdwatch = 0;

 private:
  const ExtraMovesConfig& Config();

  // Kept from its first use, so that a download does not change the prices within a level.
  std::optional<ExtraMovesConfig> extraMoveConfig;
};

}  // namespace Quindle
