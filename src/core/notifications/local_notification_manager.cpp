/*
 * Puts reminders on the device's scheduler, with the enum value as the id in every call. Once-only
 * kinds also carry a saved marker: ScheduleNotification sets it to Scheduled, CheckStatus moves it
 * to Delivered, and from then on ScheduleNotification turns that kind away. CheckStatus has to run
 * before CancelAll, because it reads the statuses that cancelling changes.
 */
#include "core/notifications/local_notification_manager.h"

#include <algorithm>

#include "core/analytics/custom_analytics_event.h"
#include "core/save/stored.h"
#include "platform/base/launch.h"
#include "platform/data/strings.h"
#include "platform/outside/notifications.h"
#include "platform/time/wall_clock.h"

namespace Quindle::LocalNotificationManager {
namespace {

using enum eLocalNotification;

constexpr const char* CHANNEL_ID = "lb_channel";

constexpr eLocalNotification ONCE_ONLY[] = {DISENGAGE_15MIN, DISENGAGE_1HR};
constexpr const char* SCHEDULED = "Scheduled";
constexpr const char* DELIVERED = "Delivered";

INotificationScheduler& Scheduler() { return Service<INotificationScheduler>(); }

NotificationStatus StatusOf(eLocalNotification kind) { return Scheduler().Status(static_cast<int>(kind)); }

// In the save store, so that "once" holds across the player's devices.
Stored<std::string> MarkerOf(eLocalNotification kind) { return Stored<std::string>(EnumName(kind)); }

}  // namespace

void Init() {
  // Every reminder names this channel, so it has to be registered before the first one is
  // scheduled.
  Scheduler().RegisterChannel(
      {CHANNEL_ID, "Default Channel", NotificationChannel::Importance::High, "Generic notifications"});
}

void ScheduleNotification(eLocalNotification notification, TimeSpan delay, const std::string& title,
                          const std::string& message, Color smallIconColor) {
  if (std::ranges::count(ONCE_ONLY, notification) > 0) {
    Stored<std::string> marker = MarkerOf(notification);
    // Returns before the cancel below, so a refused call leaves the scheduler untouched.
    if (marker.Get() == DELIVERED) return;
    marker.Set(SCHEDULED);
  }
  // The new reminder takes the same id, so the old one goes first.
  CancelNotification(notification);
  Scheduler().Schedule(static_cast<int>(notification), CHANNEL_ID,
                       {
                           .title = title,
                           .text = message,
                           .smallIcon = "icon_small",
                           .largeIcon = "icon_large",
                           .color = {smallIconColor.r, smallIconColor.g, smallIconColor.b, smallIconColor.a},
                           .fireTime = WallClock::Now() + delay,
                       });
}

void CancelNotification(eLocalNotification notification) { Scheduler().Cancel(static_cast<int>(notification)); }

void CancelAll() {
  for (const auto kind : {LIVES_FULL, GOT_LIFE, INFINITE_LIFE, DISENGAGE_15MIN, DISENGAGE_1HR, DISENGAGE_12HR}) {
    CancelNotification(kind);
  }
  // Any status other than Scheduled, Delivered included, leads to a cancel.
  if (StatusOf(DAILY_BONUS) != NotificationStatus::Scheduled) CancelNotification(DAILY_BONUS);
}

void CheckStatus() {
  for (const auto kind : EnumValues<eLocalNotification>()) {
    if (StatusOf(kind) != NotificationStatus::Delivered) continue;
    // The name is logged in lower case: DAILY_BONUS becomes daily_bonus.
    CustomAnalyticsEvent::LogEvent("local_notification_engagement", {{"notification_name", ToLower(EnumName(kind))}});
  }
  for (const auto kind : ONCE_ONLY) {
    Stored<std::string> marker = MarkerOf(kind);
    // A marker moves on only from Scheduled, so a kind that was never scheduled stays unmarked and
    // can still be used.
    if (marker.Get() == SCHEDULED && StatusOf(kind) != NotificationStatus::Scheduled) marker.Set(DELIVERED);
  }
}

}  // namespace Quindle::LocalNotificationManager
