/*
 * Schedule and Cancel edit a map of reminders and DeliverDue marks those whose time has come; each
 * change is saved at once. Update and Status run DeliverDue with notifications shown, the
 * constructor without. Registered channels live in memory only, and a missing one brings a warning
 * but does not stop the reminder.
 */
#include "services/notifications/local_notification_scheduler.h"

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/data/record.h"
#include "platform/device/device.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

QUINDLE_RECORD(StoredReminder, title, text, fireUtcTicks, delivered)

namespace {

constexpr std::string_view FILE_NAME = "notifications.json";

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler() {
  if (auto stored = FromJsonText<decltype(m_reminders)>(Files::Read(FILE_NAME).value_or(""))) {
    m_reminders = std::move(*stored);
  }
  DeliverDue(false);
}

void LocalNotificationScheduler::RegisterChannel(const NotificationChannel& channel) { m_channels.insert(channel.id); }

void LocalNotificationScheduler::Schedule(int id, const std::string& channelId,
                                          const ScheduledNotification& notification) {
  if (!m_channels.contains(channelId)) Log::Warning("The notification channel {} is not registered", channelId);
  // Replaces a reminder with the same id and clears its delivered mark, so an id can be used
  // again.
  m_reminders[id] = {notification.title, notification.text, WallClock::ToUtc(notification.fireTime).Ticks()};
  Save();
}

void LocalNotificationScheduler::Cancel(int id) {
  if (m_reminders.erase(id) > 0) Save();
}

NotificationStatus LocalNotificationScheduler::Status(int id) {
  // Without this, a reminder that came due since the last Update would still read as Scheduled.
  DeliverDue(true);
  const auto found = m_reminders.find(id);
  if (found == m_reminders.end()) return NotificationStatus::Unknown;
  return found->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotificationScheduler::DeliverDue(bool show) {
  bool changed = false;
  for (auto& [id, reminder] : m_reminders) {
    // The exact tick counts as due: when the clock reads 500, a reminder for 500 is delivered and
    // one for 501 waits.
    if (reminder.delivered || reminder.fireUtcTicks > WallClock::UtcNow().Ticks()) continue;
    reminder.delivered = changed = true;
    if (show) Device::Instance().ShowNotification(reminder.title, reminder.text);
  }
  if (changed) Save();
}

void LocalNotificationScheduler::Save() const {
  if (!Files::Write(FILE_NAME, ToJsonText(m_reminders))) Log::Warning("The reminders could not be stored");
}

}  // namespace Quindle
