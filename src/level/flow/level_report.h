// What a level tells analytics: its start, and one "event_level_over" for a win, a loss or a quit.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics/event_level_over_event_args.h"

namespace Quindle {

class LevelManager;

struct GoalCompletion {
  std::string type;
  int count = 0;
  int left = 0;
};

// The analysts' own format, which only resembles JSON. Empty for no goal, and for more than five.
std::string TargetsAndPercentCompletionText(std::span<const GoalCompletion> goals);

class LevelReport {
 public:
  explicit LevelReport(LevelManager& level) : m_level(level) {}

  void RestartClocks() { levelTimeSpent = levelTimeSpentExPreWin = 0; }
  void CountTime(float seconds);
  // A booster of the panel has acted on the board. Others are not counted.
  void CountBoosterUse(BoostType booster);

  void LogLevelStartEvent() const;
  void LogWin();
  void LogSkip();
  // A loss may yet be bought off, so its record waits in the continue offer until that calls Log.
  EventLevelOverEventArgs LossRecord();
  // Completes the record with the bought moves and the goals, and sends it.
  void Log(EventLevelOverEventArgs record);

  int nPowerupCombosDetonated = 0;
  // The uses of each booster of the panel.
  int nBoostHandUsed = 0;
  int nBoostShovelUsed = 0;
  int nBoostClearRowLRUsed = 0;
  int nBoostClearColTBUsed = 0;
  int nBoostClearRowRLUsed = 0;
  int nBoostClearColBTUsed = 0;
  int nBoostMeteorShowerUsed = 0;
  // Never emptied: each record adds the panel's tallies to it again.
  std::vector<ItemCountTuple<BoostType>> boostersUsedList;
  float levelTimeSpent = 0;
  float levelTimeSpentExPreWin = 0;

 private:
  EventLevelOverEventArgs Record(std::string outcome, int limitLeft);
  std::string CreateTargetsAndPercenCompletionJsonForEvents() const;
  std::string SkillBand() const;
  // In the order in which a record lists them.
  std::array<std::pair<BoostType, int*>, 7> BoosterUses();

  LevelManager& m_level;
};

}  // namespace Quindle
