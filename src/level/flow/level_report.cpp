/*
 * Gathers the figures of a level from its parts and sends them as analytics events. Record builds
 * the common part for a win, a quit or a loss, and Log adds the bought moves and the goals just
 * before sending. A win and a quit do both at once, while a loss gets only its record here.
 * Building a record changes the list of used boosters, so it is no mere query.
 */
#include "level/flow/level_report.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/power_rush_status.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "match/match_engine.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"

namespace Quindle {

std::string TargetsAndPercentCompletionText(std::span<const GoalCompletion> goals) {
  if (goals.empty() || goals.size() > 5) return {};
  std::string text;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const auto percent = static_cast<long long>(PercentOf(goals[i].count - goals[i].left, goals[i].count));
    // Goals A with 5 left of 10 and B with 1 left of 4 give {"A:"50,{"B:"75}. The percentage is
    // cut, not rounded, and only the second goal gets a comma in front.
    text += fmt::format("{}{{\"{}:\"{}", i == 1 ? "," : "", goals[i].type, percent);
  }
  return text + "}";
}

void LevelReport::CountTime(float seconds) {
  levelTimeSpent += seconds;
  // The second clock stands still during the pre-win show, so it holds the playing time alone.
  if (m_level.gameStatus() != GameState::PreWinAnimations) levelTimeSpentExPreWin += seconds;
}

void LevelReport::LogLevelStartEvent() const {
  const MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  AnalyticsParameters parameters{{"level_id", m_level.currentLevel},
                                 {"skill_level", SkillBand()},
                                 {"level_difficulty", ToLower(EnumName(m_level.GetLevelDifficulty()))},
                                 {"Targets", m_level.LC->GetTargetsCSV()}};
  if (const auto& rush = Role<IPowerRushStatus>::Get(); rush && rush->CurrentEventIds()) {
    parameters.push_back({"event_thunder_tier", handOver.PowerRushTierBeforeLevel});
  }
  const std::vector<BoostType>& chosen = handOver.PreGameBoosterList();
  // At most three boosters are reported, numbered from 1.
  for (std::size_t i = 0; i < chosen.size() && i < 3; ++i) {
    parameters.push_back({fmt::format("prelevel_boost_used_{}", i + 1), EnumName(chosen[i])});
  }
  CustomAnalyticsEvent::LogEvent("event_level_start", parameters);
}

void LevelReport::LogWin() {
  // A win reports MovesLeft, where a quit and a loss report Limit. Record turns either into a
  // percentage of the configured limit: 10 left of 40 is 25.
  EventLevelOverEventArgs record = Record("won", m_level.MovesLeft);
  record.BounsReward = m_level.bonus.bonusCount;
  Log(std::move(record));
}

void LevelReport::LogSkip() { Log(Record("skip", m_level.Limit)); }

EventLevelOverEventArgs LevelReport::LossRecord() { return Record("lost", m_level.Limit); }

void LevelReport::Log(EventLevelOverEventArgs record) {
  // Reading the count also resets it, so a later record of the same level carries only moves
  // bought after this one.
  record.extra_moves = std::exchange(m_level.continues.extraMovesUsedInAnAttemt, 0);
  record.Targets = CreateTargetsAndPercenCompletionJsonForEvents();
  CustomAnalyticsEvent::LogEvent("event_level_over", record);
}

// Ties each booster to its counter for both counting and reporting, so a new one needs a row here
// and a larger array. The pointers lead into this object and must not outlive it.
std::array<std::pair<BoostType, int*>, 7> LevelReport::BoosterUses() {
  using enum BoostType;
  return {{{Hand, &nBoostHandUsed},
           {Shovel, &nBoostShovelUsed},
           {ClearRowLR, &nBoostClearRowLRUsed},
           {ClearRowRL, &nBoostClearRowRLUsed},
           {ClearColTB, &nBoostClearColTBUsed},
           {ClearColBT, &nBoostClearColBTUsed},
           {MeteorShower, &nBoostMeteorShowerUsed}}};
}

void LevelReport::CountBoosterUse(BoostType booster) {
  for (const auto& [kind, uses] : BoosterUses()) {
    if (kind == booster) ++*uses;
  }
}

EventLevelOverEventArgs LevelReport::Record(std::string outcome, int limitLeft) {
  for (const auto& [booster, uses] : BoosterUses()) {
    if (*uses > 0) boostersUsedList.push_back({booster, *uses});
  }
  const MatchEngine& match = *m_level.match;
  // Designated initializers have to follow the order in which the struct declares its fields, so a
  // new entry cannot go just anywhere.
  return {.LevelId = m_level.currentLevel,
          .LevelWon = std::move(outcome),
          .SkillPoints = m_level.skill.skillPointsAtStart,
          .TimeMoveLeft = PercentOf(limitLeft, m_level.LC->limit),
          .PowerupGenerated = match.refill.nPowerupsGenerated,
          .PowerupDetonated = match.refill.nPowerupsDetonated,
          .PowerupCombosDetonated = nPowerupCombosDetonated,
          .PercentTargetLeft = m_level.goals.GetPercentTargetsCompleted(false),
          .ReshuffleCount = match.reshuffle.nNoMoreMatchesCount,
          .TotalScore = m_level.score.Score(),
          .RetryAttempt = m_level.continues.nRetryAttempt,
          .RetryCoinsSpent = m_level.continues.nRetryCoinsSpent,
          .RetryAdWatch = m_level.continues.nRetryAdwatch,
          .BoostersUsed = boostersUsedList,
          .SkillLevel = SkillBand(),
          .TotalTimeSpent = levelTimeSpent,
          .LevelDifficulty = EnumName(m_level.GetLevelDifficulty())};
}

std::string LevelReport::CreateTargetsAndPercenCompletionJsonForEvents() const {
  std::vector<GoalCompletion> goals;
  for (const TargetData& goal : m_level.LC->targets)
    goals.push_back({EnumName(goal.type), goal.count, m_level.goals.Left(goal)});
  const std::string text = TargetsAndPercentCompletionText(goals);
  // Each logged end of a level overwrites the stored text, even with an empty one.
  Prefs::SetString("TargetsAndPercentCompletion", text);
  return text;
}

// Drops the first three characters of the enum's name. A name shorter than that would make substr
// throw.
std::string LevelReport::SkillBand() const { return EnumName(m_level.skill.playerSkillLevelAtStart).substr(3); }

}  // namespace Quindle
