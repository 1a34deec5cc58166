/*
 * Passes the level's requests on to the managers of the surrounding game, mostly as single calls
 * that do nothing when there is no manager. Two groups carry state from the start of a level to
 * its end. The lives keep a flag that says whether infinite lives were running at entry, and the
 * power rush keeps the tier held before the level in MetaIngameDataBridge. For both, the call at
 * the start must come before the one at the end.
 */
#include "level/flow/level_links.h"

#include "core/player/meta_ingame_data_bridge.h"
#include "core/shell/shell_roles.h"
#include "economy/ads/ads_manager.h"
#include "economy/lives/lives_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/quests/daily_quest_manager.h"
#include "level/ads/free_booster_ad_panel.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/leaderboards/leaderboard_db_manager.h"
#include "social/tournament/star_tournament_manager.h"

namespace Quindle::LevelLinks {

bool InfiniteLivesRunning() {
  const auto lives = LivesManager::Instance();
  return lives && lives->IsInfiniteActive();
}

void TakeLifeForLevel() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  if (!lives->IsInfiniteActive() && lives->LivesCount() >= 1) lives->DeductLife();
  // Remembered for ReturnLifeForWin, since infinite lives may run out or begin during the level.
  lives->SetIsInfiniteActiveCached(lives->IsInfiniteActive());
}

void ReturnLifeForWin() {
  const auto lives = LivesManager::Instance();
  if (!lives) return;
  // An entry under infinite lives cost nothing, so a win only clears the flag. Otherwise the life
  // comes back: five lives become four at Play and five again after the win.
  if (lives->IsInfiniteActiveCached()) {
    lives->SetIsInfiniteActiveCached(false);
  } else {
    lives->AddSingleLife();
  }
}

void LoadInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadInterstitial();
}

void ShowInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(AdsManager::LevelEndInterstitial, 1);
}

bool IsRewardedVideoAvailable() { return AdsManager::isRewardedVideoAvailable(); }

void ShowRewardedAd(std::function<void(bool error)> callback, const char* placement) {
  AdsManager::ShowRewardedAd(std::move(callback), placement);
}

void InitFreeBoosterAdPanel(int limit) { FreeBoosterAdPanel::Instance()->Init(limit); }

void DisableFreeBoosterAdIfUnavailable() { FreeBoosterAdPanel::Instance()->DisableIfNoAdAvailibilty(); }

void SurfaceLossOffers() { OffersManager::Instance().CheckForAutoPlacement(ePlacementForOffer::INGAME_LEVEL_LOSS); }

void UpdateQuestTarget() {
  if (DailyQuestManager* quests = DailyQuestManager::Instance()) quests->UpdateQuestTarget();
}

void PushScore() { LeaderboardDBManager::PushScore(); }

void AddTournamentStars(int levelId, int stars) {
  StarTournamentManager::Instance().UpdateTournamentStars(levelId, stars);
}

void AddClanChestStars(int stars) { ClanChestEventManager::Instance().AddLevelStars(stars); }

int CurrentPowerRushTier() { return PowerRushEventManager::CurrentTier(); }

void StakePowerRushTier() {
  const auto rush = PowerRushEventManager::Running();
  if (!rush) return;
  // Must be stored before the tier is lowered, or the level would see the reduced tier.
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = rush->EventData()->CurrentTier;
  rush->DecreaseTier();
}

void RaisePowerRushTier() {
  const auto rush = PowerRushEventManager::Running();
  // The new tier is counted from the stored one and not from the lowered one: a stored tier of 2
  // becomes 3 after a win.
  if (rush && !rush->EventStartedInBetweenLevel())
    rush->ChangeTier(MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel + 1);
}

bool QuittingLosesPowerRush() {
  // At a stored tier of 0 there is nothing to lose.
  return PowerRushEventManager::Running() && MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel > 0;
}

std::vector<ItemsTypes> PowerRushTierRewards() {
  const auto rush = PowerRushEventManager::Running();
  return rush ? rush->GetTierRewards() : std::vector<ItemsTypes>{};
}

void LockMetaScreens() {
  if (const auto& shell = Role<IMetaShell>::Get()) shell->SetInteractable(false);
}

}  // namespace Quindle::LevelLinks
