// Reminders that the device shows at a set time, and the push-messaging service: `Service<INotificationScheduler>()`,
// `Service<IPushMessaging>()`.
#pragma once

#include <array>
#include <string>

#include "platform/base/event.h"
#include "platform/time/date_time.h"

namespace Quindle {

struct NotificationChannel {
  enum class Importance { Low, Default, High };

  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
};

struct ScheduledNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Red, green, blue and alpha, from 0 to 1.
  std::array<float, 4> color = {};
  // In the device's local time.
  DateTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class INotificationScheduler {
 public:
  virtual ~INotificationScheduler() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces the notification with that id. It is kept across launches.
  virtual void Schedule(int id, const std::string& channelId, const ScheduledNotification& notification) = 0;
  // Scheduled or delivered, it is gone afterwards.
  virtual void Cancel(int id) = 0;
  virtual NotificationStatus Status(int id) = 0;
};

class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;

  // Raises `TokenReceived` in a later frame. Call it after subscribing.
  virtual void RequestToken() = 0;

  // Both on the main thread: with the device's registration token, and with a message's sender.
  Event<const std::string&> TokenReceived;
  Event<const std::string&> MessageReceived;
};

}  // namespace Quindle
