/*
 * Invents, prunes and averages a play history that reaches back three days. A session's start is
 * kept as timestamp text, and OldestKeptStart is the shared lower bound: the invented history
 * begins there and DropOldSessions cuts there. The averages take the list as it stands, so
 * DropOldSessions has to run before them if old sessions are not to count.
 */
#include "core/player/session_data.h"

#include <algorithm>

#include "core/util/time_stamps.h"
#include "platform/data/format.h"
#include "platform/data/numbers.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// The stored averages may be anything; this bounds the history invented from them.
constexpr float MAX_SESSIONS_A_DAY = 1440;

// Counts from midnight, so at any hour of the 10th the window opens with the start of the 7th.
DateTime OldestKeptStart() { return WallClock::Now().Date().AddDays(-SessionListData::DAYS_TO_KEEP_SESSION_DATA); }

float TotalDuration(const std::vector<SessionData>& sessions) {
  float total = 0;
  for (const SessionData& session : sessions) total += session.sessionDuration;
  return total;
}

}  // namespace

SessionData SessionData::StartingAt(DateTime localTime, float duration) {
  return {NumberText(Util::ConvertToTimestamp(localTime)), duration};
}

std::string SessionData::ToString() const {
  return Format("Session id: {0} and session duration in seconds: {1}", id, sessionDuration);
}

SessionListData SessionListData::GetDefaultSessionData(float playtime, float sessionLength) {
  // A playtime of 3600 with sessions of 900 gives 4 a day, 6 hours apart, so 12 in all. A length
  // of 0 is caught before the division.
  const int perDay =
      sessionLength > 0 ? static_cast<int>(std::clamp(playtime / sessionLength, 1.0f, MAX_SESSIONS_A_DAY)) : 1;
  const int hoursApart = 24 / perDay;
  const DateTime first = OldestKeptStart();
  SessionListData history;
  for (int index = 0; index < perDay * DAYS_TO_KEEP_SESSION_DATA; ++index) {
    history.PastSessions.push_back(SessionData::StartingAt(first.AddHours(index * hoursApart), sessionLength));
  }
  return history;
}

void SessionListData::DropOldSessions() {
  const double oldest = Util::ConvertToTimestamp(OldestKeptStart());
  std::erase_if(PastSessions, [oldest](const SessionData& session) {
    const std::optional<double> start = ParseDouble(session.id);
    return !start || *start < oldest;
  });
}

// The divisor stays 3 however few days were played: two sessions of 900 seconds give 600.
float SessionListData::AverageDailyPlaytime() const { return TotalDuration(PastSessions) / DAYS_TO_KEEP_SESSION_DATA; }

float SessionListData::AverageSessionLength() const {
  return PastSessions.empty() ? 0 : TotalDuration(PastSessions) / static_cast<float>(PastSessions.size());
}

}  // namespace Quindle
