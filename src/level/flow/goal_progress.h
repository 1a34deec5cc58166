// How far the level's goals have come, for the HUD, the reports and the dynamic difficulty.
#pragma once

#include <map>

#include "core/vocabulary/target_type.h"

namespace Quindle {

class LevelManager;
struct TargetData;

class GoalProgress {
 public:
  explicit GoalProgress(LevelManager& level) : m_level(level) {}

  // Never negative. For a score goal, the points that are missing.
  int Left(const TargetData& goal) const;
  // Weighted by `targetTypeCompletionScales`; 0 when no goal has any weight.
  float GetPercentTargetsCompleted(bool bIncludePartial) const;
  // The progress inside one unfinished unit of the goal.
  float GetPartialCompletion(TargetType type) const;

  // Each kind's weight in the completion percentage, as the level's set-up gives it; a kind left out weighs 0.
  std::map<TargetType, float> targetTypeCompletionScales;

 private:
  float PartialOfPieces(TargetType type) const;
  float PartialOfCells(TargetType type) const;

  LevelManager& m_level;
};

}  // namespace Quindle
