/*
 * Picks the continue offer by how often the level was failed, and books the one the player takes.
 * The amounts of the latest choice overwrite those before, while attempts, coins and ads watched
 * add up over the level.
 */
#include "level/flow/continues.h"

#include <algorithm>

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/player/local_data_manager.h"

namespace Quindle {

const ExtraMovesConfig& Continues::Config() {
  if (!extraMoveConfig) extraMoveConfig = LoadedGameConfigurations::Instance().RewardConfig()->ExtraMovesConfig;
  return *extraMoveConfig;
}

void Continues::DrawAdChance(int level) {
  const bool hasPaid = LocalDataManager::Instance().UserData().GetSpenderBracket() != "non_spender";
  ShouldShowExtraMovesAds =
      (hasPaid ? Config().ProbabilityConfigSpender : Config().ProbabilityConfig).IsProbabiltyTrue(level);
}

std::optional<ContinueConfigNew> Continues::GetContinueConfingNew() {
  const std::vector<ContinueConfigNew>& offers = Config().ContinueConfigList;
  if (offers.empty()) return std::nullopt;
  // With three offers, fail counts 0 and 1 give the first, 2 the second, and 3 or more the third.
  // The check for an empty list must come first, as clamp needs a lower bound that does not exceed
  // its upper one.
  return offers[std::clamp(nCurrLevelFails, 1, static_cast<int>(offers.size())) - 1];
}

void Continues::ChooseCoins(const ContinueConfigNew& offer) {
  extraMovesNewConfig = offer.ExtraMovesWithCoins;
  extraSecsNewConfig = offer.ExtraSecWithCoins;
  extraMovesUsedInAnAttemt += extraMovesNewConfig;
  nRetryCoinsSpent += offer.CoinsCost;
  ++nRetryAttempt;
}

void Continues::ChooseAds(const ContinueConfigNew& offer, int adsWatched) {
  extraMovesNewConfig = offer.ExtraMovesWithAds;
  extraSecsNewConfig = offer.ExtraSecWithAds;
  noBoostOnExtraMoves = true;
  nRetryAdwatch += adsWatched;
  ++nRetryAttempt;
}

}  // namespace Quindle
