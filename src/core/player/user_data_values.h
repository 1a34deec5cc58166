// Every value of UserData with its key and default; constructing it reads the save store. Private to UserData, so that
// a new key rebuilds nothing else.
#pragma once

#include "core/player/quests_feature.h"
#include "core/player/unforced_ftue_save_data.h"
#include "core/player/user_data.h"
#include "core/save/stored.h"
#include "core/vocabulary/boosters_count_data.h"

namespace Quindle {

struct UserData::Values {
  Values();

  Stored<std::string> playerName{"PlayerName"};
  std::vector<BoostersCountData> boostersOwned;
  Stored<int> currentMatchThreeLevel{"CurrentMatchThreeLevel", 1, {.least = 1}};
  Stored<int> starsCollected{"StarsCollected", 0, {.least = 0}};
  Stored<int> stackedStarBoxes{"StackedStarBoxes", 0, {.least = 0}};
  Stored<int> levelsCompleted{"LevelsCompleted", 0, {.least = 0}};
  Stored<int> stackedLevelChest{"StackedLevelChest", 0, {.least = 0}};
  Stored<int> coinsCount{"CoinsCount", DEF_COINS, {.least = 0}};
  LivesSaveData lives;
  Stored<int> ftueStagesCompleted{"FtueStagesCompleted", 0, {.least = 0}};
  Stored<int> apFtueStagesCompleted{"APFtueStagesCompleted", 0, {.least = 0}};
  Quindle::UserDataBooleans userDataBooleans;
  UnforcedFtueSaveData ftueUnforced;
  Quindle::AdWatchData adWatchData;
  Stored<std::string> lastDailyCoinRewardTimeStamp{"LastDailyCoinRewardTimeStamp"};
  Stored<std::string> userSegmentName{"UserSegment", "NONE"};
  eUserSegment userSegment = eUserSegment::NONE;
  Stored<std::int64_t> totalScore{"TotalScore", 0, {.least = 0}};
  Stored<int> totalStars{"TotalStars", 0, {.least = 0}};
  // The account manager writes this key.
  std::string playerCountry = Stored<std::string>("PlayerCountry").Get();
  Stored<float> totalIAPAmount{"TotalIAPAmount", 0, {.least = 0}};
  Stored<std::string> starterPackInitTimestamp{"StarterPackInitTimestamp"};
  Quindle::AdBoosterData adBoosterData;
  Stored<int> rewardedVideoSeen{"RewardedVideoSeen", 0, {.least = 0}};
  Stored<int> interstitialSeen{"InterstitialSeen", 0, {.least = 0}};
  DailyLoginSaveData dailyBonusData;
  Stored<float> avgDailyPlayTime{"AvgDailyPlayTime", DEF_AVG_PLAYTIME_SECS, {.least = 0}};
  Stored<float> avgSessionLength{"AvgSessionLength", DEF_AVG_SESSION_LEN_SECS, {.least = 0}};
  Stored<std::string> googleUserId{"GoogleUserId"};
  Stored<std::string> appleUserId{"AppleUserId"};
  Stored<int> currentEpisodeNumber{"CurrentEpisodeNumber", 1, {.least = 1}};
  Quindle::FreeAdRewards freeAdRewards;
  Quindle::PromoData promoData;
  Stored<std::string> questsJson{"QuestsFeature"};
  Quindle::QuestsFeature questsFeature;
  Stored<bool> isFtueCompleted{"IsFtueCompleted"};
};

// Pushes the store's changes to the file and the backend now, without waiting for a full batch.
void SyncSaveStore();

}  // namespace Quindle
