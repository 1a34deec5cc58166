// Gives each fall a mood, by how the share of the limit that is used compares with the share of the goals that is met:
// new pieces then favour matches, avoid them, or are left to the weights.
#pragma once

#include "board/model/level_records.h"
#include "board/pieces/item.h"

namespace Quindle {

class MatchEngine;

enum class eMakeEasyProbDropFunc { Exponential, Cos, Sync };

class DynamicDifficulty {
 public:
  explicit DynamicDifficulty(MatchEngine& engine) : m_engine(engine) {}

  // Before the first new piece of a fall or a fill: recounts the board, and decides the mood and the seeding.
  void BeginRefill(bool falling);
  // How the next new piece of this fall chooses its colour, when so many have been made before it.
  Item::GenFrom ModeOfNewPiece(int nItemsGenerated) const;

  int GetPercentLimitUsedOffset() const;
  // Chances in percent, which fall with the pieces that a fall has made.
  float GetMakeEasyProb(int nItemsGenerated) const;
  float GetMakeEasyTargetColorProb(int nItemsGenerated) const;
  float MakeEasyProbProcessDrop(float prob, int nItemsGenerated) const;

  // The mood of the current fall, and the wanted colour (or -1) that its new pieces are told.
  Item::GenFrom genFrom = Item::GenFrom::ItemGenConfig;
  int colPendingCollection = -1;
  // Above 0 the player is behind.
  float movesUsedToCompletionDiff = 0;
  int prelevelPowerupPLUODelta = 0;

  // By skill level: a better player is helped later, and held back sooner.
  std::array<float, PLAYER_SKILL_LEVEL_COUNT> makeEasyThresholds{0, 5, 12, 20, 30};
  std::array<float, PLAYER_SKILL_LEVEL_COUNT> makeHardThresholds{-70, -55, -40, -30, -20};
  int dynamicDifficultyStopForLastNMoves = 3;
  int dynamicDifficultyStopForLastNSecs = 3;
  int dynamicDifficultyOperatesOverNCombos = 1;
  eMakeEasyProbDropFunc makeEasyDropFunc = eMakeEasyProbDropFunc::Cos;
  float makeEasyProbDropP1 = 0.4f;
  float makeEasyProbDropP2 = 3;

 private:
  void UpdateDynamiDifficultyParams(bool falling);
  void ChooseMood();
  float ChanceByMood(float last, float hard, float easy, float neutral) const;
  int Skill() const;

  MatchEngine& m_engine;
};

}  // namespace Quindle
