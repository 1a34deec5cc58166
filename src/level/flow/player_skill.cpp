/*
 * Keeps the player's skill points in preferences and translates them into the skill level held by
 * the level manager. Begin must run first, because it loads the bands that the translation and the
 * upper clamp depend on. After that, starts, wins, losses and time away adjust the points or the
 * counters beside them. Changes made through AddSkillPoints are clamped, stored and reflected in
 * the skill level at once.
 */
#include "level/flow/player_skill.h"

#include <algorithm>
#include <cstdint>

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "level/level_manager.h"
#include "level/rules/level_rules.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr char SKILL_POINTS[] = "SkillPoints";
constexpr char LOSS_DELTA[] = "offlineConsecutiveLossSPDelta";
constexpr char LEVEL_STARTS[] = "CurrLevelStarts";
constexpr char LOSSES_IN_A_ROW[] = "ConsecutiveLossCount";
constexpr char LAST_PLAYED[] = "APLastPlayedTime";
// Used both to write and to parse the stored time, so the two sides have to change together.
constexpr char LAST_PLAYED_FORMAT[] = "MM-dd-yyyy h:mm:ss tt";

}  // namespace

void PlayerSkill::Begin() {
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  // A configured list that is too short is ignored as a whole and the built-in bands stay. Entries
  // beyond the array's size are dropped.
  if (settings->SkillLevelSkillPointsBands.size() >= SL_SPBands.size()) {
    std::copy_n(settings->SkillLevelSkillPointsBands.begin(), SL_SPBands.size(), SL_SPBands.begin());
  }
  // Must follow the copying of the bands and precede the two snapshots, which would otherwise
  // record a level worked out from old bands.
  UpdatePlayerSkill();
  playerSkillLevelAtStart = m_level.playerSkillLevel;
  skillPointsAtStart = GetSkillPoints();
  CustomAnalyticsEvent::SetUserProperty("player_skill_level", EnumName(playerSkillLevelAtStart));
}

void PlayerSkill::OnLevelStarted() {
  ReadCurrLevelStarts();
  ++nCurrLevelStarts;
  SaveCurrLevelStarts();
  // Comes after the count is raised, because it does nothing while nCurrLevelStarts is 0.
  ProcessLastUnplayedTime();
  // Counted in advance, so that closing the game counts too. A win takes it back.
  Prefs::SetInt(LOSSES_IN_A_ROW, Prefs::GetInt(LOSSES_IN_A_ROW) + 1);
  Prefs::Save();
}

void PlayerSkill::OnWin() {
  Prefs::SetInt(LOSSES_IN_A_ROW, 0);
  SetOfflineConsecutiveLossSPDelta(0);
  ClearCurrLevelStarts();
  Prefs::Save();
}

// With a limit of 30 and 12 left, 60 percent is used and the loss counts. With 15 left it is
// exactly 50 percent, which is not enough. A stored best score above 0 marks a level already won,
// so it costs nothing.
void PlayerSkill::CountLoss() {
  const LevelConfig& config = *m_level.LC;
  const float used = PercentOf(config.limit - m_level.Limit, config.limit);
  if (used <= PercentLimitUsedToConsiderAbortAsLoss || m_level.score.GetCurrLevelScore() > 0) return;
  AddSkillPoints(config.spDeltaLoss);
  // An extra change left by a long absence. It applies to each counted loss until OnWin sets it
  // back to 0.
  AddSkillPoints(GetOfflineConsecutiveLossSPDelta());
}

int PlayerSkill::GetSkillPoints() const { return Prefs::GetInt(SKILL_POINTS, initSkillPoints); }

// Stores the value unclamped; AddSkillPoints is the one that keeps the range.
void PlayerSkill::SetSkillPoints(int points) {
  Prefs::SetInt(SKILL_POINTS, points);
  UpdatePlayerSkill();
}

void PlayerSkill::AddSkillPoints(int delta) {
  // The sum is made in 64 bits so that a large delta can't overflow before clamping. With the
  // default bands, 30 points and a delta of -50 give 0, and 480 with 40 gives 500.
  const auto points = std::max<std::int64_t>(0, std::int64_t{GetSkillPoints()} + delta);
  SetSkillPoints(static_cast<int>(std::min<std::int64_t>(points, SL_SPBands.back())));
}

void PlayerSkill::UpdatePlayerSkill() {
  m_level.playerSkillLevel = static_cast<PlayerSkillLevel>(SkillBandOf(GetSkillPoints(), SL_SPBands));
}

int PlayerSkill::GetOfflineConsecutiveLossSPDelta() { return Prefs::GetInt(LOSS_DELTA); }

void PlayerSkill::SetOfflineConsecutiveLossSPDelta(int delta) { Prefs::SetInt(LOSS_DELTA, delta); }

void PlayerSkill::SaveLastPlayedTime() {
  Prefs::SetString(LAST_PLAYED, WallClock::UtcNow().ToString(LAST_PLAYED_FORMAT));
}

void PlayerSkill::ProcessLastUnplayedTime() {
  const LevelConfig& config = *m_level.LC;
  const std::string stored = Prefs::GetString(LAST_PLAYED);
  if (stored.empty() || config.offlineSkillPtReduction_XHrs == 0 || nCurrLevelStarts == 0) return;
  // Removed before parsing, so one absence is charged once and an unreadable time isn't tried
  // again at the next start.
  Prefs::DeleteKey(LAST_PLAYED);
  const auto then = DateTime::ParseExact(stored, LAST_PLAYED_FORMAT);
  if (!then) return;
  const auto hours = static_cast<float>((WallClock::UtcNow() - *then).TotalHours());
  if (const auto reduction =
          AwayReduction(hours, config.offlineSkillPtReduction_XHrs, config.offlineSkillPtReduction_AmtPerXHrs,
                        config.offlineSkillPtReduction_AmtMax)) {
    // The reduction is an amount to take away, hence the sign. The delta stored next is kept apart
    // from the points and takes effect at later losses.
    AddSkillPoints(-*reduction);
    SetOfflineConsecutiveLossSPDelta(config.offlineSkillPtReduction_PostLoss);
  }
}

void PlayerSkill::ReadCurrLevelStarts() { nCurrLevelStarts = Prefs::GetInt(LEVEL_STARTS); }

void PlayerSkill::SaveCurrLevelStarts() const { Prefs::SetInt(LEVEL_STARTS, nCurrLevelStarts); }

void PlayerSkill::ClearCurrLevelStarts() { Prefs::DeleteKey(LEVEL_STARTS); }

}  // namespace Quindle
