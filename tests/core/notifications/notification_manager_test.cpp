/*
 * Checks which reminders are scheduled when the player leaves and what is reported on return.
 * LeaveFor pauses the engine, notes the delays on the fake scheduler, moves the wall clock and
 * resumes. The fake derives a reminder's status from its fire time and the current clock, so
 * advancing time is enough to deliver it. Lives, level and losses are set beforehand, since the
 * pause reads them.
 */
#include "core/notifications/notification_manager.h"

#include "core/notifications/lives_clock.h"
#include "core/notifications/local_notification_manager.h"
#include "platform/data/prefs.h"
#include "platform/outside/notifications.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

using enum eLocalNotification;
using Delays = std::map<eLocalNotification, double>;

struct FakeScheduler : INotificationScheduler {
  void RegisterChannel(const NotificationChannel&) override {}
  void Schedule(int id, const std::string&, const ScheduledNotification& notification) override {
    fireTimes[id] = notification.fireTime;
  }
  void Cancel(int id) override { fireTimes.erase(id); }
  NotificationStatus Status(int id) override {
    // Checked first because indexing the map with an unknown id would insert an entry.
    if (!fireTimes.contains(id)) return NotificationStatus::Unknown;
    return fireTimes[id] <= WallClock::Now() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  }
  std::map<int, DateTime> fireTimes;
};

struct FakeLives : Object, ILivesClock {
  double LivesTimeLeftInSecs() const override { return toNextLife; }
  double InfiniteTimeLeftInSecs() const override { return infinite; }
  double toNextLife = 0;
  double infinite = 0;
};

struct Reminders : PlayerFixture {
  Reminders() {
    UseBundle({{"MISCELLANEOUS_CONFIG", R"({"MaxLives": 5, "LiveGenerationTime": 1800})"}});
    Role<ILivesClock>::Take(lives);
    // The lives clock and the bundle have to be in place by now; the scheduler already is, being
    // provided by a member initialiser.
    NotificationManager::Init();
  }

  // What was on the scheduler while the player was away.
  Delays LeaveFor(double seconds) {
    engine.SendPause(true);
    // Read before the clock moves and before the resume, which may cancel entries; the delays are
    // therefore counted from the moment of leaving.
    Delays delays;
    for (const auto& [id, time] : scheduler.fireTimes) {
      delays[static_cast<eLocalNotification>(id)] = (time - WallClock::Now()).TotalSeconds();
    }
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    engine.SendPause(false);
    return delays;
  }

  FakeLives lives;
  FakeScheduler& scheduler =
      static_cast<FakeScheduler&>(Provide<INotificationScheduler>(std::make_unique<FakeScheduler>()));
};

TEST_F(Reminders, APauseSchedulesWhatFitsThePlayer) {
  // Row one has no lives and 300 seconds to the next: the fifth arrives after 300 + 4 * 1800 =
  // 7500. In row two the next life is also the last, so LIVES_FULL alone is sent. Infinite lives
  // are announced 1200 seconds before they end: 5000 gives 3800, while 1000 is too short and gives
  // none.
  const struct {
    int level, held, losses;
    double toNextLife, infinite;
    Delays expected;
  } cases[] = {
      {20, 0, 0, 300, 0, {{GOT_LIFE, 300}, {LIVES_FULL, 7500}, {DISENGAGE_15MIN, 900}}},
      {21, 4, 1, 100, 0, {{LIVES_FULL, 100}, {DISENGAGE_1HR, 3600}}},
      {51, 5, 2, 0, 1000, {{DISENGAGE_12HR, 43200}}},
      {51, 5, 0, 0, 5000, {{INFINITE_LIFE, 3800}}},
  };
  for (const auto& test : cases) {
    User().SetCurrentMatchThreeLevel(test.level);
    User().Lives().SetLivesCount(test.held);
    Prefs::SetInt("ConsecutiveLossCount", test.losses);
    lives.toNextLife = test.toNextLife;
    lives.infinite = test.infinite;
    EXPECT_EQ(LeaveFor(1), test.expected) << test.level;
  }
}

TEST_F(Reminders, ADeliveredComeBackIsReportedOnceAndAPendingDailyBonusSurvives) {
  CustomAnalyticsEvent::CheckDependencies();
  LocalNotificationManager::ScheduleNotification(DAILY_BONUS, TimeSpan::FromSeconds(2000), "title", "text");
  // The clock stops exactly at the 900-second reminder, which counts as delivered because the
  // comparison includes equality.
  LeaveFor(900);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].parameters.back(), AnalyticsParameter("notification_name", "disengage_15min"));

  // The bonus set for 2000 seconds has 1100 left after the first absence of 900, so the resume did
  // not cancel it. The come-back reminder is not scheduled a second time.
  EXPECT_EQ(LeaveFor(2000), (Delays{{DAILY_BONUS, 1100}}));
  EXPECT_EQ(LeaveFor(1), Delays());
  // The second event appears once the bonus has fallen due; the come-back reminder adds no further
  // one.
  EXPECT_EQ(analytics.events.size(), 2u);
}

}  // namespace
}  // namespace Quindle
