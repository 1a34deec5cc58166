/*
 * Checks which analytics events leave the front end and in what order their parameters stand.
 * Events are logged through the free functions, land in the recording analytics and are taken out
 * by TakeNames, or copied when their parameters matter. CheckDependencies must run before
 * LogEvent, as anything logged earlier is dropped. A level's end fans out into further events,
 * some of which go to the attribution service as well.
 */
#include "core/analytics/event_level_over_event_args.h"
#include "core/analytics/power_rush_status.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

using namespace CustomAnalyticsEvent;
using testing::ElementsAre;

struct RecordingAttribution : IAttribution {
  void Start(const std::string&, const std::string&) override {}
  void SendEvent(const std::string&, const std::map<std::string, std::string>& parameters) override {
    // A missing level_id makes at() throw, so an event without it cannot go unnoticed.
    levels.push_back(parameters.at("level_id"));
  }
  std::vector<std::string> levels;
};

struct AnalyticsFront : PlayerFixture {
  std::vector<std::string> TakeNames() {
    std::vector<std::string> names;
    // The exchange empties the recorder, so each call returns just the names logged since the last
    // one.
    for (const auto& event : std::exchange(analytics.events, {})) names.push_back(event.name);
    return names;
  }
};

TEST_F(AnalyticsFront, EventsBeforeReadinessAreLostAndCommonAttributesLead) {
  LogEvent("early");
  CheckDependencies();
  LogEvent("no_player", {{"mine", 1}});
  LocalDataManager::Instance().Init();
  LogEvent("full", {{"mine", 1}});
  LogEvent("mini", {{"mine", 1}}, false, true);

  // Copied before TakeNames empties the recorder, since the parameters are examined afterwards.
  const auto events = analytics.events;
  ASSERT_THAT(TakeNames(), ElementsAre("no_player", "full", "mini"));
  // Before the player data is initialised no common attributes are added, leaving the one
  // parameter the caller gave. Afterwards twelve common ones take positions 0 to 11, so the
  // caller's own moves to position 12.
  EXPECT_EQ(events[0].parameters.size(), 1u);
  EXPECT_EQ(events[1].parameters.at(3), AnalyticsParameter("cm_gems_balance", 150));
  EXPECT_EQ(events[2].parameters.at(11), AnalyticsParameter("cm_boost_clrcolumn_balance", 3));
  for (const int index : {1, 2}) EXPECT_EQ(events[index].parameters.at(12).name, "mine");
}

TEST_F(AnalyticsFront, ALevelsEndSendsTheEventsThatFollowFromIt) {
  auto& attribution =
      static_cast<RecordingAttribution&>(Provide<IAttribution>(std::make_unique<RecordingAttribution>()));
  CheckDependencies();
  LogEvent("over", EventLevelOverEventArgs{.LevelId = 10,
                                           .LevelWon = "lost",
                                           .RetryAttempt = 2,
                                           .BoostersUsed = {{BoostType::Shovel, 0}, {BoostType::Hand, 2}},
                                           .LevelDifficulty = "HARD"});
  const AnalyticsParameters report = analytics.events.at(0).parameters;
  // Shovel comes first in the list but was used 0 times, so it is left out and Hand leads the
  // report. The difficulty is sent in lower case.
  EXPECT_EQ(report.front(), AnalyticsParameter("booster_used_Hand", 2));
  EXPECT_THAT(report, testing::Contains(AnalyticsParameter("level_difficulty", "hard")));
  EXPECT_EQ(report.back().name, "Targets");
  EXPECT_THAT(TakeNames(), ElementsAre("over", "over_common", "event_conv_plus_five"));

  // The same level 10 gives a different conversion event when won. Over both reports the
  // attribution service has received a single entry.
  LogEvent("over", EventLevelOverEventArgs{.LevelId = 10, .LevelWon = "won"});
  EXPECT_THAT(TakeNames(), ElementsAre("over", "over_common", "event_conv_level_ten"));
  EXPECT_THAT(attribution.levels, ElementsAre("10"));
}

struct RunningRush : Object, IPowerRushStatus {
  std::optional<Ids> CurrentEventIds() const override { return Ids{"rush", "rush-7"}; }
};

// Calls back at once without having repaired anything, so the readiness check finds the same
// failure again.
struct UnfixableAnalytics : RecordingAnalytics {
  void FixDependencies(std::function<void()> callback) override { callback(); }
};

TEST_F(AnalyticsFront, ARunningPowerRushEndsTheReportAndAFailedReadinessIsLoggedOnce) {
  RunningRush rush;
  Role<IPowerRushStatus>::Take(rush);
  // The tier comes from the bridge while the two ids come from the running event; together they
  // form the last three parameters.
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = 2;
  CheckDependencies();
  LogEvent("over", EventLevelOverEventArgs{.LevelId = 3, .LevelWon = "skip"});
  const AnalyticsParameters report = analytics.events.at(0).parameters;
  // Must stop the test here, because stepping back three places in a shorter report would leave
  // the vector's bounds.
  ASSERT_GE(report.size(), 3u);
  EXPECT_THAT(
      std::vector(report.end() - 3, report.end()),
      ElementsAre(AnalyticsParameter("event_thunder_id", "rush"),
                  AnalyticsParameter("event_thunder_uniqueid", "rush-7"), AnalyticsParameter("event_thunder_tier", 2)));
  EXPECT_THAT(TakeNames(), ElementsAre("over", "over_common"));

  auto& broken = static_cast<UnfixableAnalytics&>(Provide<IAnalytics>(std::make_unique<UnfixableAnalytics>()));
  // The failed repair logs one error, and the events logged afterwards are dropped.
  CheckDependencies();
  EXPECT_EQ(TakeErrors(), 1u);
  LogEvent("late");
  EXPECT_TRUE(broken.events.empty());
}

}  // namespace
}  // namespace Quindle
