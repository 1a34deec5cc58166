// Everything that a level tells, or asks of, the game round it: ads, offers, live events, quests, clans, leaderboards
// and the meta screens. The level's own code names no manager of those, and each call copes with its manager being
// absent.
#pragma once

#include <functional>
#include <vector>

#include "core/vocabulary/items_types.h"

namespace Quindle::LevelLinks {

// Lives

bool InfiniteLivesRunning();
void TakeLifeForLevel();
void ReturnLifeForWin();

// Ads

void LoadInterstitial();
void ShowInterstitial();
bool IsRewardedVideoAvailable();
// The callback gets true when no reward was earned.
void ShowRewardedAd(std::function<void(bool error)> callback, const char* placement);
void InitFreeBoosterAdPanel(int limit);
void DisableFreeBoosterAdIfUnavailable();

// Offers, quests, leaderboards

void SurfaceLossOffers();
void UpdateQuestTarget();
void PushScore();

// Live events

void AddTournamentStars(int levelId, int stars);
void AddClanChestStars(int stars);
// 0 without a running event.
int CurrentPowerRushTier();
// At Play: hands the tier over to the level, and puts it at stake.
void StakePowerRushTier();
void RaisePowerRushTier();
bool QuittingLosesPowerRush();
// What the plane drops for the tier held before the level.
std::vector<ItemsTypes> PowerRushTierRewards();

// Meta screens

void LockMetaScreens();

}  // namespace Quindle::LevelLinks
