// The player's skill points, which choose each level's tuning: they rise with first wins, and fall with losses and with
// time away. They are kept in the device's preferences, with the counts of starts and losses in a row.
#pragma once

#include <array>

#include "core/vocabulary/player_skill_level.h"

namespace Quindle {

class LevelManager;

class PlayerSkill {
 public:
  explicit PlayerSkill(LevelManager& level) : m_level(level) {}

  // As the scene starts: takes the configured bands, and notes where the player stands.
  void Begin();
  // As the board comes in.
  void OnLevelStarted();
  void OnWin();
  // A loss or a quit counts on a level that was never won, once enough of its limit is used.
  void CountLoss();

  int GetSkillPoints() const;
  void SetSkillPoints(int points);
  // Stays between 0 and the top of the last band.
  void AddSkillPoints(int delta);
  void UpdatePlayerSkill();
  static int GetOfflineConsecutiveLossSPDelta();
  static void SetOfflineConsecutiveLossSPDelta(int delta);

  static void SaveLastPlayedTime();
  void ProcessLastUnplayedTime();

  PlayerSkillLevel playerSkillLevelAtStart = PlayerSkillLevel::SL_3;
  int skillPointsAtStart = 0;
  int initSkillPoints = 250;
  std::array<int, PLAYER_SKILL_LEVEL_COUNT> SL_SPBands{100, 200, 300, 400, 500};
  int PercentLimitUsedToConsiderAbortAsLoss = 50;

 private:
  void ReadCurrLevelStarts();
  void SaveCurrLevelStarts() const;
  static void ClearCurrLevelStarts();

  LevelManager& m_level;
  int nCurrLevelStarts = 0;
};

}  // namespace Quindle
