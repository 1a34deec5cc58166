/*
 * Both tests build new objects over state left by earlier ones: the event log through its files,
 * the reminder scheduler through what a destroyed scheduler had stored.
 */
#include "platform/data/files.h"
#include "platform/data/strings.h"
#include "platform/device/device.h"
#include "platform/time/wall_clock.h"
#include "services/analytics/event_log.h"
#include "services/notifications/local_notification_scheduler.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

using LocalServices = EngineTest;

TEST_F(LocalServices, TheEventLogKeepsItsNewestLinesWithinItsCapacity) {
  // Every append uses a new EventLog, so the 300-byte limit has to hold from the files alone.
  for (int index = 0; index < 100; ++index) EventLog("log", 300).Append(Json::Object({{"index", index}}));
  EXPECT_LE(Files::Size("log"), 300u);
  EXPECT_LE(Files::Size("log.1"), 300u);
  EXPECT_EQ(Json::Parse(SplitNonEmpty(*Files::Read("log"), "\n").back()).value()["index"].AsInt(), 99);
}

TEST_F(LocalServices, RemindersKeepTheirStatusAcrossLaunchesAndShowOnlyWhileTheGameRuns) {
  WallClock::SetZone("+09:00");
  {
    LocalNotificationScheduler earlier;
    earlier.RegisterChannel({.id = "main"});
    for (const int id : {1, 2, 3}) {
      earlier.Schedule(id, "main", {.title = std::to_string(id), .fireTime = WallClock::Now().AddHours(id)});
    }
    earlier.Cancel(3);
  }
  // Ninety minutes on, reminder 1 (due after one hour) has passed, 2 is still ahead and the
  // cancelled 3 has left no trace.
  WallClock::Advance(TimeSpan::FromMinutes(90));
  LocalNotificationScheduler scheduler;
  EXPECT_EQ(scheduler.Status(1), NotificationStatus::Delivered);
  EXPECT_EQ(scheduler.Status(2), NotificationStatus::Scheduled);
  EXPECT_EQ(scheduler.Status(3), NotificationStatus::Unknown);

  WallClock::Advance(TimeSpan::FromHours(5));
  // Only 2 comes due while this scheduler exists, so 1 isn't shown late, and the second Update
  // must not show 2 again.
  scheduler.Update();
  scheduler.Update();
  ASSERT_EQ(Device::Instance().ShownNotifications().size(), 1u);
  EXPECT_EQ(Device::Instance().ShownNotifications()[0].title, "2");
}

}  // namespace
}  // namespace Quindle
