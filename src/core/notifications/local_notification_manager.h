// The game's reminders on the device's scheduler: one channel, and at most one reminder of each kind.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/data/enum_names.h"
#include "platform/time/time_span.h"

namespace Quindle {

// Each value is also the reminder's id on the scheduler.
enum class eLocalNotification {
  NONE,
  LIVES_FULL,
  GOT_LIFE,
  INFINITE_LIFE,
  CRAFT_OVER,
  NEW_ORDER_GEN,
  DAILY_BONUS,
  DISENGAGE_15MIN,
  DISENGAGE_1HR,
  DISENGAGE_12HR,
};
QUINDLE_ENUM_NAMES(eLocalNotification, NONE, LIVES_FULL, GOT_LIFE, INFINITE_LIFE, CRAFT_OVER, NEW_ORDER_GEN,
                   DAILY_BONUS, DISENGAGE_15MIN, DISENGAGE_1HR, DISENGAGE_12HR)

namespace LocalNotificationManager {

constexpr Color ACCENT_COLOR = {0, 0.6f, 1, 1};

// Registers the channel.
void Init();

// Replaces any reminder of that kind. DISENGAGE_15MIN and DISENGAGE_1HR are never scheduled again once delivered.
void ScheduleNotification(eLocalNotification notification, TimeSpan delay, const std::string& title,
                          const std::string& message, Color smallIconColor = ACCENT_COLOR);
void CancelNotification(eLocalNotification notification);
// The player is back: only a daily-bonus reminder that is still to come survives.
void CancelAll();

// Reports the delivered reminders to analytics, and notes the once-only ones that have left the scheduler.
void CheckStatus();

}  // namespace LocalNotificationManager
}  // namespace Quindle
