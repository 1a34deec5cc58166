// The player's progress and inventory: a typed view of the save store that writes every change through at once. Reach
// it as `LocalDataManager::Instance().UserData()`. The object, its records and its listeners last for the launch, but a
// sign-in or logout re-reads every value, so keep no copy of one and no pointer into a list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/ad_booster_data.h"
#include "core/player/ad_watch_data.h"
#include "core/player/daily_login_save_data.h"
#include "core/player/free_ad_rewards.h"
#include "core/player/lives_save_data.h"
#include "core/player/promo_data.h"
#include "core/player/user_data_booleans.h"
#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/user_segment.h"
#include "platform/base/event.h"

namespace Quindle {

enum class eUnforcedFtueEvent;
class UnforcedFtueSaveData;
struct BoostersCountData;
struct QuestSaveData;
struct QuestsFeature;

class UserData {
 public:
  static constexpr int DEF_COINS = 150;
  static constexpr int DEF_PREGAME_BOOSTERS = 2;
  static constexpr int DEF_INGAME_BOOSTERS = 3;
  static constexpr float DEF_AVG_PLAYTIME_SECS = 1200;
  static constexpr float DEF_AVG_SESSION_LEN_SECS = 900;

  UserData();
  ~UserData();

  // Re-reads everything from the save store, and writes nothing.
  void Init();

  const std::string& PlayerName() const;
  const std::string& PlayerCountry() const;
  const std::string& GoogleUserId() const;
  const std::string& AppleUserId() const;
  eUserSegment UserSegment() const;
  bool IsFirstTimeUser() const;
  bool IsPlayerTopTierCountry() const;
  // Also renames the backend account.
  void SetPlayerName(const std::string& name);
  void SetUserSegment(eUserSegment segment);
  // An empty id is ignored.
  void AssignGoogleUserId(const std::string& userId);
  void AssignAppleUserId(const std::string& userId);
  // These two are not stored.
  void AssignCountry(const std::string& country);
  void AssignRandomUserSegment();

  // The next level to play.
  int CurrentMatchThreeLevel() const;
  int CurrentEpisodeNumber() const;
  // Progress toward the next star box and level chest, and the ones earned but not yet opened.
  int StarsCollected() const;
  int StackedStarBoxes() const;
  int LevelsCompleted() const;
  int StackedLevelChest() const;
  std::int64_t TotalScore() const;
  int TotalStars() const;
  void SetCurrentMatchThreeLevel(int level);
  void SetCurrentEpisodeNumber(int episode);
  // Moves on to the next level.
  void OnLevelComplete();
  // Stacks at most one box a call.
  void AddStars(int count);
  void AddStarBox();
  void ConsumeStarBox();
  // Counts a won level toward the chest.
  void AddLevel();
  void AddLevelChest();
  void ConsumeLevelChest();
  // A lifetime total that is still 0 past the first level is first estimated from the level.
  void AddToTotalStars(int levelId, int stars);
  void AddLevelScore(std::int64_t score);

  int FtueStagesCompleted() const;
  int APFtueStagesCompleted() const;
  UnforcedFtueSaveData& FtueUnforced();
  // Once the last stage is done it is false for good, whatever a later script holds.
  bool IsFtueRunning();
  bool IsUnforcedFtueEventComplete(eUnforcedFtueEvent eventType) const;
  void UpdateFtueStageProgress(int stageIdx);
  void UpdateAPFtueStageProgress(int stageIdx);
  void UnforcedFtueEventComplete(eUnforcedFtueEvent eventType);

  int CoinsCount() const;
  // A negative count spends. False, changing nothing, when the balance does not cover it.
  bool AddCoins(int count, bool dontUpdateMainUI = false, bool forceSync = true);

  const std::vector<BoostersCountData>& BoostersOwned() const;
  int BoosterQuantity(BoostType boostType) const;
  int AllBoosterQuantity() const;
  // Ignores a kind that the catalogue does not list. Only the eight stocked kinds outlast the launch.
  void AddBooster(BoostType boostType, int count, bool forceSync = true);
  void RemoveBooster(BoostType boostType, int count);

  // These change the record alone; LivesManager also keeps the timers right.
  LivesSaveData& Lives();
  void DeductLive();
  void AddSingleLife();
  void AddAllLives();
  void AddInfinteLives(int duration);
  void InfinteLivesOver();

  float TotalIAPAmount() const;
  std::string GetSpenderBracket() const;
  // Adds a price such as "$4.99" to the total spend. A text that is no price is logged and adds nothing.
  void AddIAPDetails(std::string_view pricePoint);
  // A file time; empty while the starter pack is not on sale.
  const std::string& StarterPackInitTimestamp() const;
  void InitStarterPack();
  void ExpireStarterPack();

  int RewardedVideoSeen() const;
  int InterstitialSeen() const;
  const std::string& LastDailyCoinRewardTimeStamp() const;
  Quindle::AdWatchData& AdWatchData();
  Quindle::AdBoosterData& AdBoosterData();
  Quindle::FreeAdRewards& FreeAdRewards();
  void RewardedVideoCountBump();
  void InterstitialCountBump();
  void WatchedAdBooster(int count, const std::string& fileTimeUtc);
  // Without a stamp these take the server's time.
  void VideoRewardCoinAdSeen(std::optional<std::string> forceTimeStamp = {});
  void VideoRewardBoxAdSeen(std::optional<std::string> forceTimeStamp = {});
  void DailyDealCoinCollected(std::optional<std::string> forceTimeStamp = {});
  void PlusFiveAdSeen();
  // The free ads are capped by the device's calendar day.
  bool CanGetFreeCoinsAd() const;
  bool CanGetFreeBoosterAd() const;
  void UpdateFreeCoinsAdWatch();
  void UpdateFreeBoosterAdWatch();

  DailyLoginSaveData& DailyBonusData();
  void ResetDailyBonusStreak();
  void DailyLoginClaimed(const std::string& timeStamp);

  // Each of the five sets its flag.
  Quindle::UserDataBooleans& UserDataBooleans();
  void FbLoginRewardGiven();
  void GoogleLoginRewardGiven();
  void AppleLoginRewardGiven();
  void JoinClanPopupShown();
  void JoinClanBonusGiven();

  Quindle::PromoData& PromoData();
  void ResetPromoData();
  void StartGamePromo(const std::string& promoId);
  void GamePromoInstallRewarded(const std::string& promoId);

  const Quindle::QuestsFeature& QuestsFeature() const;
  // Replaces the saved quests with those of the filled slots.
  void AddOrModifyQuest(const std::vector<std::optional<QuestSaveData>>& qDataArray);
  void GiveQuestReward(const QuestSaveData& qData);

  // In seconds.
  float AvgDailyPlayTime() const;
  float AvgSessionLength() const;
  void UpdatePlayerAtrribute(float avgSession, float avgPlaytime);

  void ForceInvokeInventoryCb();

  // Coins, stars or chests have changed.
  Event<> MainUIUpdateCallback;
  Event<> InventoryItemUpdateCallback;
  // After the new level number is stored.
  Event<> OnLevelCompletion;
  // With true for an addition.
  Event<BoostType, bool> BoosterCountUpdate;
  // The starter pack has gone on sale; the home screen then shows its panel.
  Event<> StarterPackStarted;

 private:
  struct Values;

  const std::unique_ptr<Values> m_values;
};

}  // namespace Quindle
