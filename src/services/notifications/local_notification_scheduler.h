// Keeps reminders by id in the data folder, and shows each on the desktop when it falls due while the game runs. One
// that fell due between two launches counts as delivered without being shown: the player is back already.
#pragma once

#include <map>
#include <set>

#include "platform/outside/notifications.h"

namespace Quindle {

struct StoredReminder {
  std::string title;
  std::string text;
  std::int64_t fireUtcTicks = 0;
  bool delivered = false;
};

class LocalNotificationScheduler final : public INotificationScheduler, public Object {
 public:
  LocalNotificationScheduler();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(int id, const std::string& channelId, const ScheduledNotification& notification) override;
  void Cancel(int id) override;
  NotificationStatus Status(int id) override;

  // Every frame, also while the game is in the background.
  void Update() { DeliverDue(true); }

 private:
  void DeliverDue(bool show);
  void Save() const;

  std::set<std::string> m_channels;
  std::map<int, StoredReminder> m_reminders;
};

}  // namespace Quindle
