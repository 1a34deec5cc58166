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
  Stored<int> currentMatchThreeLevel{"CurrentMatchThreeLevel", 1};
  Stored<int> starsCollected{"StarsCollected"};
  Stored<int> stackedStarBoxes{"StackedStarBoxes"};
  Stored<int> levelsCompleted{"LevelsCompleted"};
  Stored<int> stackedLevelChest{"StackedLevelChest"};
  Stored<int> coinsCount{"CoinsCount", DEF_COINS};
  LivesSaveData lives;
  Stored<int> ftueStagesCompleted{"FtueStagesCompleted"};
  Stored<int> apFtueStagesCompleted{"APFtueStagesCompleted"};
  Quindle::UserDataBooleans userDataBooleans;
  UnforcedFtueSaveData ftueUnforced;
  Quindle::AdWatchData adWatchData;
  Stored<std::string> lastDailyCoinRewardTimeStamp{"LastDailyCoinRewardTimeStamp"};
  Stored<std::string> userSegmentName{"UserSegment", "NONE"};
  eUserSegment userSegment = eUserSegment::NONE;
  Stored<std::int64_t> totalScore{"TotalScore"};
  Stored<int> totalStars{"TotalStars"};
  // The account manager writes this key.
  std::string playerCountry = Stored<std::string>("PlayerCountry").Get();
  Stored<float> totalIAPAmount{"TotalIAPAmount"};
  Stored<std::string> starterPackInitTimestamp{"StarterPackInitTimestamp"};
  Quindle::AdBoosterData adBoosterData;
  Stored<int> rewardedVideoSeen{"RewardedVideoSeen"};
  Stored<int> interstitialSeen{"InterstitialSeen"};
  DailyLoginSaveData dailyBonusData;
  Stored<float> avgDailyPlayTime{"AvgDailyPlayTime", DEF_AVG_PLAYTIME_SECS};
  Stored<float> avgSessionLength{"AvgSessionLength", DEF_AVG_SESSION_LEN_SECS};
  Stored<std::string> googleUserId{"GoogleUserId"};
  Stored<std::string> appleUserId{"AppleUserId"};
  Stored<int> currentEpisodeNumber{"CurrentEpisodeNumber", 1};
  Quindle::FreeAdRewards freeAdRewards;
  Quindle::PromoData promoData;
  Stored<std::string> questsJson{"QuestsFeature"};
  Quindle::QuestsFeature questsFeature;
  Stored<bool> isFtueCompleted{"IsFtueCompleted"};
};

// Pushes the store's changes to the file and the backend now, without waiting for a full batch.
void SyncSaveStore();

}  // namespace Quindle
