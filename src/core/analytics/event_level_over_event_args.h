// What a level reports about itself when it is won, lost or left.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/boost_type.h"
#include "core/vocabulary/item_count_tuple.h"

namespace Quindle {

struct EventLevelOverEventArgs {
  int LevelId = 0;
  std::string LevelWon{};  // "won", "lost" or "skip"
  int SkillPoints = 0;
  float TimeMoveLeft = 0;  // percent of the limit
  int PowerupGenerated = 0;
  int PowerupDetonated = 0;
  int PowerupCombosDetonated = 0;
  float PercentTargetLeft = 0;
  int ReshuffleCount = 0;
  int TotalScore = 0;
  int BounsReward = 0;  // coins earned
  int RetryAttempt = 0;
  int RetryCoinsSpent = 0;
  int RetryAdWatch = 0;
  std::vector<ItemCountTuple<BoostType>> BoostersUsed{};
  std::string SkillLevel{};
  float TotalTimeSpent = 0;  // seconds
  std::string LevelDifficulty{};
  std::string Targets{};
  int extra_moves = 0;
};

}  // namespace Quindle
