// A level's report, and the events that follow from it.
#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/event_level_over_event_args.h"
#include "core/analytics/power_rush_status.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "platform/base/launch.h"
#include "platform/data/strings.h"

namespace Quindle::CustomAnalyticsEvent {
namespace {

// The event sent for this level has "ten" in its name, so the two belong together.
constexpr int CONVERSION_LEVEL = 10;

AnalyticsParameters LevelParameters(const EventLevelOverEventArgs& args) {
  AnalyticsParameters list;
  // Boosters come first in the report, and unused ones are left out: counts of 2 and 0 give one
  // entry.
  for (const auto& [booster, count] : args.BoostersUsed) {
    if (count > 0) list.emplace_back("booster_used_" + EnumName(booster), count);
  }
  const AnalyticsParameters statistics = {
      {"level_id", args.LevelId},
      {"level_win", args.LevelWon},
      {"skill_points", args.SkillPoints},
      {"limit_left_percentage", args.TimeMoveLeft},
      {"powerups_generated", args.PowerupGenerated},
      {"powerups_detonated", args.PowerupDetonated},
      {"powerups_combos_detonated", args.PowerupCombosDetonated},
      {"percent_target_left", args.PercentTargetLeft},
      {"reshuffle_count", args.ReshuffleCount},
      {"total_score_made", args.TotalScore},
      {"gems_earned", args.BounsReward},
      {"retry_count", args.RetryAttempt},
      {"gems_spent", args.RetryCoinsSpent},
      {"retry_adWatch", args.RetryAdWatch},
      {"skill_level", args.SkillLevel},
      {"time_spent", args.TotalTimeSpent},
      {"level_difficulty", ToLower(args.LevelDifficulty)},
      {"extra_moves", args.extra_moves},
      {"Targets", args.Targets},
  };
  list.insert(list.end(), statistics.begin(), statistics.end());

  const auto powerRush = Role<IPowerRushStatus>::Get();
  // With nobody in the role, or no event held, the three entries are absent, not empty.
  if (const auto event = powerRush ? powerRush->CurrentEventIds() : std::nullopt) {
    list.emplace_back("event_thunder_id", event->EventId);
    list.emplace_back("event_thunder_uniqueid", event->EventUniqueId);
    list.emplace_back("event_thunder_tier", MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel);
  }
  return list;
}

}  // namespace

// A win at level 10 after one retry sends five reports: the level's own, its "_common" twin, the
// attribution event and both conversion events. A plain loss sends the first two.
void LogEvent(const std::string& eventName, const EventLevelOverEventArgs& args, bool includeCommonAttributes) {
  // Holds back the attribution event too, although that goes to another service.
  if (!DependenciesClear()) return;
  // The false keeps the common attributes out of the detailed report whatever the caller asked
  // for. The flag applies to the twin and to the level-ten event.
  LogEvent(eventName, LevelParameters(args), false);
  LogEvent(eventName + "_common", AnalyticsParameters{}, includeCommonAttributes);

  // The comparison is exact, so "lost" and "skip" pass by.
  if (args.LevelWon == "won") {
    auto attribution = CommonParamsAttribution();
    // Added after the call, so the level is sent even when the player's data is not loaded and the
    // map comes back empty.
    attribution["level_id"] = std::to_string(args.LevelId);
    Service<IAttribution>().SendEvent(eventName, attribution);
    if (args.LevelId == CONVERSION_LEVEL)
      LogEvent("event_conv_level_ten", AnalyticsParameters{}, includeCommonAttributes);
  }
  // Does not depend on the result: a level lost after a retry is reported here as well.
  if (args.RetryAttempt > 0) {
    const AnalyticsParameters continues = {
        {"retry_count", args.RetryAttempt}, {"gems_spent", args.RetryCoinsSpent}, {"retry_adWatch", args.RetryAdWatch},
        {"level_id", args.LevelId},         {"level_win", args.LevelWon},
    };
    LogEvent("event_conv_plus_five", continues, false);
  }
}

}  // namespace Quindle::CustomAnalyticsEvent
