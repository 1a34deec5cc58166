// The history of play sessions, as the device preferences keep it, and what follows from it.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"
#include "platform/time/date_time.h"

namespace Quindle {

struct SessionData {
  // The start: milliseconds since 1970 on the device's local clock.
  std::string id;
  float sessionDuration = 0;  // seconds

  static SessionData StartingAt(DateTime localTime, float duration = 0);
  void UpdateSessionDuration(float totalDuration) { sessionDuration = totalDuration; }
  std::string ToString() const;
};
QUINDLE_RECORD(SessionData, id, sessionDuration)

struct SessionListData {
  static constexpr int DAYS_TO_KEEP_SESSION_DATA = 3;

  std::vector<SessionData> PastSessions;

  // An invented history with these averages, for a device that has none.
  static SessionListData GetDefaultSessionData(float playtime, float sessionLength);

  // Drops the sessions that began before the days kept, and those without a readable start.
  void DropOldSessions();
  // In seconds; 0 without sessions.
  float AverageDailyPlaytime() const;
  float AverageSessionLength() const;
};
QUINDLE_RECORD(SessionListData, PastSessions)

}  // namespace Quindle
