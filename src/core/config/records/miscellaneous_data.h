// MISCELLANEOUS_CONFIG: the general settings, and those of the features too small for a record of their own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/config/records/ads_configs.h"
#include "core/config/records/balloon_mini_game_config.h"
#include "core/config/records/cross_promo_config.h"
#include "core/config/records/feature_switch_configs.h"
#include "core/config/records/infinite_lives_config.h"
#include "core/config/records/offer_placement_cooldown.h"
#include "core/config/records/rate_app_config.h"
#include "platform/data/record.h"

namespace Quindle {

// A default-built record has zero limits, no lists and its switches off. That is what readers get
// before the first parse, and also when neither the downloaded nor the embedded text parses.
struct MiscellaneousData {
  int MaxLives = 0;
  int MaxLivesCost = 0;  // coins for a refill
  int MaxLevels = 0;
  int LiveGenerationTime = 0;  // seconds a life
  int InterstitialStartLevel = 0;
  // Wider than the other times here, so don't narrow it to int when calculating with it.
  std::int64_t MutipleAdsWaitTime = 0;  // seconds
  AdsConfigs AdsConfig{};
  FeatureSwitchConfigs FeatureSwitchConfig{};
  RateAppConfig RateAppConfigData{};
  int StartTournamentMinLevel = 0;
  bool OffersFeatureEnabled = false;
  int OffersFeatureMinLevel = 0;
  // A plain list, so nothing here keeps a placement from being absent or listed twice.
  std::vector<OfferPlacementCooldown> OffersPlacementCooldown{};
  BalloonMiniGameConfig BalloonMGConfigData{};
  int FreeGemsHomeIconUnlockLevel = 0;
  int TrashForceFTUELevel = 0;
  CrossPromoConfig CrossPromoData{};
  // The member has the same name as its type, so the type must be qualified; otherwise the name
  // would change its meaning inside the struct.
  Quindle::InfiniteLivesConfig InfiniteLivesConfig{};
  bool ConsiderLowMemoryForVideoAd = false;
  bool ConsiderLowMemoryForInterstitialAd = false;
  std::vector<int> SkillLevelSkillPointsBands{};

  // Reads only AdsConfig, so before the first parse no country is top tier.
  bool IsTopTierCountry(std::string_view country) const;
};
// Names all the fields in the order of their declaration; a field that is renamed above must be
// renamed here as well.
QUINDLE_RECORD(MiscellaneousData, MaxLives, MaxLivesCost, MaxLevels, LiveGenerationTime, InterstitialStartLevel,
               MutipleAdsWaitTime, AdsConfig, FeatureSwitchConfig, RateAppConfigData, StartTournamentMinLevel,
               OffersFeatureEnabled, OffersFeatureMinLevel, OffersPlacementCooldown, BalloonMGConfigData,
               FreeGemsHomeIconUnlockLevel, TrashForceFTUELevel, CrossPromoData, InfiniteLivesConfig,
               ConsiderLowMemoryForVideoAd, ConsiderLowMemoryForInterstitialAd, SkillLevelSkillPointsBands)

}  // namespace Quindle
