// Promotes one other game of the catalogue at a time, and pays once when it is found installed. Every arrival at home
// makes a new manager, which starts from the saved state.
#pragma once

#include <optional>
#include <string>

#include "core/config/records/cross_promo_config.h"
#include "platform/base/event.h"

namespace Quindle {

class CrossPromoManager {
 public:
  static void CreateInstance();
  // Null before the first arrival.
  static CrossPromoManager* Instance();
  // A picture's download has ended, whatever came of it.
  static Event<>& UpdateCrossPromoUI();
  static std::string PicturePath(const GamePromoConfig& game);

  // Rewards, keeps, switches or picks the promoted game, and fetches its picture.
  void CheckPromoData();
  // None until its picture is on disk.
  std::optional<GamePromoConfig> GetCrossPromoGame() const;
  int RewardForInstall() const { return config.CoinReward; }

 private:
  void InitData();
  std::optional<GamePromoConfig> Listed(const std::string& id) const;
  std::optional<GamePromoConfig> FindGameNotInstalledAndRewarded(const std::string& lastPromotedGameId) const;
  void Reward(const GamePromoConfig& game) const;

  CrossPromoConfig config;
  std::optional<GamePromoConfig> gameToPromote;
};

}  // namespace Quindle
