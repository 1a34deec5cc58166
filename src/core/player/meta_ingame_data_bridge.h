// What crosses between the meta screens and a level, where no object of one scene survives into the other. One record
// for the whole launch; nothing resets it but its users, not even a change of account.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/generic_reward_data.h"
#include "core/vocabulary/items_types.h"
#include "platform/render/sprite.h"

namespace Quindle {

class MetaIngameDataBridge {
 public:
  static MetaIngameDataBridge& Instance();

  // The paid boosters chosen for the next level, in order of choice.
  const std::vector<BoostType>& PreGameBoosterList() const { return preGameBoostersSelected; }
  bool PreGameBoosterContains(BoostType boost) const;
  // False when it is chosen already.
  bool AddPreGameBooster(BoostType boost);
  void RemovePreGameBooster(BoostType boost);
  void ClearPregameBoosterList();

  // A plain piece counts under its colour, any other under its kind.
  void UpdateLevelItemsDestroyed(int color, ItemsTypes type);
  void UpdateBoosterUsed(BoostType boostType, int count);
  void ClearItemsCollectionData();

  // Into the level.
  BoostType FreeBooster = BoostType::None;
  int PowerRushTierBeforeLevel = 0;
  Sprite InGameBG;

  // Out of the level; the home screen resets these on arrival.
  bool levelCompleted = false;
  int starsEarned = 0;
  int levelRating = -1;  // -1 none, 0 dislike, 1 like
  bool loadingMetaFromGame = false;
  bool PowerRushOpenPopup = false;

  // These keep their last value.
  int levelRewardCoins = 0;
  std::optional<GenericRewardData> levelReward;
  std::string fbAccessToken;

  // For the daily quests: every try since the last start from the meta screens.
  std::map<int, int> ColorItemsDestroyed;
  std::map<ItemsTypes, int> GameItemsDestroyed;
  std::map<BoostType, int> BoostersUsed;

  // Tells the start-up that it runs again only for a new language.
  bool LangChanged = false;

 private:
  std::vector<BoostType> preGameBoostersSelected;
};

}  // namespace Quindle
