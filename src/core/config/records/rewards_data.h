// REWARDS_BOX_CONFIG: what chests, levels, ads, sign-ins and daily logins give. "TopT" values apply in top-tier
// countries.
#pragma once

#include <vector>

#include "core/config/records/ad_booster_config.h"
#include "core/config/records/booster_reward_config.h"
#include "core/config/records/extra_moves_config.h"
#include "core/vocabulary/generic_reward_data.h"
#include "core/vocabulary/level_difficulty.h"
#include "platform/data/record.h"

namespace Quindle {

// Has the same shape as LevelBoxReward but is a type of its own, so the two kinds of chest cannot
// be mixed up by accident.
struct StarBoxReward {
  // Empty in a default-built record, so check for that before drawing.
  std::vector<GenericRewardData> RewardSets{};  // one is drawn
};
QUINDLE_RECORD(StarBoxReward, RewardSets)

struct LevelBoxReward {
  std::vector<GenericRewardData> RewardSets{};  // one is drawn
};
QUINDLE_RECORD(LevelBoxReward, RewardSets)

struct LevelRewardData {
  LevelDifficulty Difficulty{};
  GenericRewardData Reward{};
};
QUINDLE_RECORD(LevelRewardData, Difficulty, Reward)

struct RewardsData {
  int FbLoginRewardCoins = 0;
  int GoogleLoginRewardCoins = 0;
  int AppleLoginRewardCoins = 0;
  int StarBoxStarCount = 0;
  int LevelChestLevelCount = 0;
  // The record holds both variants side by side and does not choose. The list of top-tier
  // countries is in the miscellaneous record, behind MiscellaneousData::IsTopTierCountry.
  int TopTAdWatchFreeCoins = 0;
  int TopTAdWatchFreeCoinsCap = 0;
  int AdWatchFreeCoins = 0;
  int AdWatchFreeCoinsCap = 0;
  int TopTFreeBoosterCap = 0;
  int FreeBoosterCap = 0;
  StarBoxReward StarGiftBoxRewards{};
  // The difficulty is stored in each row, so look a row up by it and not by index; a difficulty
  // may have no row.
  std::vector<LevelRewardData> LevelEndRewards{};
  LevelBoxReward LevelChestRewards{};
  // Qualified because the member takes the name of its type, as does the next one.
  Quindle::ExtraMovesConfig ExtraMovesConfig{};
  Quindle::AdBoosterConfig AdBoosterConfig{};
  int RewardedRateAppCoins = 0;
  // The count is not enforced here, and the list is empty before the first parse, so check the
  // size before indexing by day.
  std::vector<GenericRewardData> DailyLoginReward{};  // seven, day 1 first
  // Drawn with GenerateReward, which gives ExtraMoves while this table is empty.
  BoosterRewardConfig FreePreBoosterConfig{};
};
QUINDLE_RECORD(RewardsData, FbLoginRewardCoins, GoogleLoginRewardCoins, AppleLoginRewardCoins, StarBoxStarCount,
               LevelChestLevelCount, TopTAdWatchFreeCoins, TopTAdWatchFreeCoinsCap, AdWatchFreeCoins,
               AdWatchFreeCoinsCap, TopTFreeBoosterCap, FreeBoosterCap, StarGiftBoxRewards, LevelEndRewards,
               LevelChestRewards, ExtraMovesConfig, AdBoosterConfig, RewardedRateAppCoins, DailyLoginReward,
               FreePreBoosterConfig)

}  // namespace Quindle
