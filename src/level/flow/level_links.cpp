#include "level/flow/level_links.h"

#include "economy/lives/lives_manager.h"

namespace Quindle::LevelLinks {

bool InfiniteLivesRunning() {
  const auto lives = LivesManager::Instance();
  return lives && lives->IsInfiniteActive();
}

void TakeLifeForLevel() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  if (!lives->IsInfiniteActive() && lives->LivesCount() >= 1) lives->DeductLife();
  lives->SetIsInfiniteActiveCached(lives->IsInfiniteActive());
}

void ReturnLifeForWin() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  if (lives->IsInfiniteActiveCached()) {
    lives->SetIsInfiniteActiveCached(false);
  } else {
    lives->AddSingleLife();
  }
}

void LoadInterstitial() {}

void ShowInterstitial() {}

bool IsRewardedVideoAvailable() { return false; }

void ShowRewardedAd(std::function<void(bool error)> callback, const char*) { callback(true); }

void InitFreeBoosterAdPanel(int) {}

void DisableFreeBoosterAdIfUnavailable() {}

void SurfaceLossOffers() {}

void UpdateQuestTarget() {}

void PushScore() {}

void AddTournamentStars(int, int) {}

void AddClanChestStars(int) {}

int CurrentPowerRushTier() { return 0; }

void StakePowerRushTier() {}

void RaisePowerRushTier() {}

bool QuittingLosesPowerRush() { return false; }

std::vector<ItemsTypes> PowerRushTierRewards() { return {}; }

void LockMetaScreens() {}

}  // namespace Quindle::LevelLinks
