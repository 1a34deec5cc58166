/*
 * Decides at the start of each refill how kind the new pieces will be, and then answers piece by
 * piece. BeginRefill() recounts the board first, because the caps on seeding are checked against
 * those counts. ChooseMood() then compares progress with the limit used, and the mood picks the
 * chances with which PowerupSeeding is switched on for the fall. ModeOfNewPiece() reads the stored
 * mood later, so BeginRefill() has to come before it.
 */
#include "match/refill/dynamic_difficulty.h"

#include <algorithm>
#include <cmath>

#include "board/level_view.h"
#include "core/util/chance.h"
#include "match/match_engine.h"

namespace Quindle {

using GenFrom = Item::GenFrom;

int DynamicDifficulty::Skill() const { return static_cast<int>(m_engine.board.playerSkillLevel); }

void DynamicDifficulty::BeginRefill(bool falling) {
  m_engine.refill.newItemsGenerated.clear();
  m_engine.refill.UpdateItemCounts();
  m_engine.seeding.UpdatePowerupPatternCounts();
  UpdateDynamiDifficultyParams(falling);
}

void DynamicDifficulty::UpdateDynamiDifficultyParams(bool falling) {
  // A fill that is not a fall keeps these neutral values, and so does a fall for which
  // ChooseMood() returns early near the end of the limit.
  genFrom = GenFrom::ItemGenConfig;
  colPendingCollection = -1;
  if (falling) ChooseMood();

  const LevelConfig& level = *m_engine.board.LC;
  PowerupSeeding& seeding = m_engine.seeding;
  const bool maySeed = falling && !m_engine.targets.AllTargetsAchieved();
  const bool shapes = maySeed && seeding.HasRoomForPowerups() &&
                      Util::IsEventProbable(ChanceByMood(level.powupGenProbLastMoveOrTime, level.powupGenProbMakeHard,
                                                         level.powupGenProbMakeEasy, level.powupGenProbMakeNeutral));
  const bool patterns =
      maySeed && seeding.HasRoomForPatterns() &&
      Util::IsEventProbable(ChanceByMood(level.powupPatternGenProbLastMoveOrTime, level.powupPatternGenProbMakeHard,
                                         level.powupPatternGenProbMakeEasy, level.powupPatternGenProbMakeNeutral));
  // Called even when both are false, since this is what clears the switches of the previous fall.
  seeding.BeginFall(shapes, patterns);
}

void DynamicDifficulty::ChooseMood() {
  const LevelView& board = m_engine.board;
  const LevelConfig& level = *board.LC;
  const bool timed = level.limitType == LIMIT::TIME;
  if (board.Limit <= (timed ? dynamicDifficultyStopForLastNSecs : dynamicDifficultyStopForLastNMoves)) return;

  // With a limit of 20 and 8 left, 60 percent is used. At 40 percent of the goals and no offset
  // the difference is 20, which is above the threshold of 12 at skill index 2 but below the 30 at
  // index 4.
  const float used = level.limit == 0 ? 0 : 100.f * (level.limit - board.Limit) / level.limit;
  movesUsedToCompletionDiff = GetPercentLimitUsedOffset() + used - m_engine.host.PercentTargetsCompleted();
  colPendingCollection = m_engine.targets.GetItemColorPendingCollection();
  if (m_engine.refill.GetColProbBasedOnItemGenConfig(colPendingCollection) == 0) colPendingCollection = -1;

  // A long combo leaves the mood neutral, but the difference and the wanted colour above are
  // already updated by then.
  if (board.combo > dynamicDifficultyOperatesOverNCombos) return;
  if (movesUsedToCompletionDiff > makeEasyThresholds[Skill()]) {
    genFrom = colPendingCollection < 0 ? GenFrom::MakeEasy : GenFrom::Specified;
  } else if (movesUsedToCompletionDiff < makeHardThresholds[Skill()]) {
    genFrom = GenFrom::MakeHard;
  }
}

float DynamicDifficulty::ChanceByMood(float last, float hard, float easy, float neutral) const {
  const LevelView& board = m_engine.board;
  // The end of the limit overrides the mood: less than 2 seconds left, or a move count that has
  // reached the limit.
  if (board.LC->limitType == LIMIT::TIME ? board.Limit < 2 : board.moveID >= board.LC->limit) return last;
  return genFrom == GenFrom::MakeHard ? hard : genFrom == GenFrom::ItemGenConfig ? neutral : easy;
}

// A Specified mood gets two rolls, first for the wanted colour and then for an easy piece. If both
// chances are 50 percent, half of the pieces take the colour, a quarter are easy and a quarter
// follow the weights.
GenFrom DynamicDifficulty::ModeOfNewPiece(int nItemsGenerated) const {
  if (genFrom != GenFrom::Specified && genFrom != GenFrom::MakeEasy) return genFrom;
  if (genFrom == GenFrom::Specified && Util::IsEventProbable(GetMakeEasyTargetColorProb(nItemsGenerated)))
    return genFrom;
  return Util::IsEventProbable(GetMakeEasyProb(nItemsGenerated)) ? GenFrom::MakeEasy : GenFrom::ItemGenConfig;
}

int DynamicDifficulty::GetPercentLimitUsedOffset() const {
  return m_engine.board.LC->percentLimitUsedOffset[Skill()] + prelevelPowerupPLUODelta;
}

float DynamicDifficulty::GetMakeEasyProb(int nItemsGenerated) const {
  return MakeEasyProbProcessDrop(m_engine.board.LC->makeEasyProb[Skill()], nItemsGenerated);
}

float DynamicDifficulty::GetMakeEasyTargetColorProb(int nItemsGenerated) const {
  return MakeEasyProbProcessDrop(m_engine.board.LC->makeEasyTargetColorProb[Skill()], nItemsGenerated);
}

// In Exponential makeEasyProbDropP1 is a divisor, so raising it slows the drop, while in Cos it
// quickens it. With the defaults and a chance of 80, Cos gives about 29 at 3 pieces, and at 4 the
// cosine is negative and the result is cut to 0.
float DynamicDifficulty::MakeEasyProbProcessDrop(float prob, int nItemsGenerated) const {
  const float angle = makeEasyProbDropP1 * nItemsGenerated;
  // The first piece gets the full chance. This also keeps Sync from dividing by 0, and Exponential
  // too when makeEasyProbDropP1 is 0.
  if (angle == 0) return std::max(0.f, prob);
  switch (makeEasyDropFunc) {
    case eMakeEasyProbDropFunc::Exponential:
      prob /= std::pow(makeEasyProbDropP2, nItemsGenerated / makeEasyProbDropP1);
      break;
    case eMakeEasyProbDropFunc::Cos: prob *= std::cos(angle); break;
    case eMakeEasyProbDropFunc::Sync: prob *= std::sin(angle) / angle; break;
  }
  return std::max(0.f, prob);
}

}  // namespace Quindle
