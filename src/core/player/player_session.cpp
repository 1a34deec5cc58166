/*
 * Each start of a session files the previous one in the history, drops old entries, and derives
 * the averages and bands from what remains. A pause saves the running session to the preferences,
 * from where the next StartSession picks it up, whether after a long pause or in a new launch. The
 * bands therefore rest on past sessions, not on the one just begun.
 */
#include "core/player/player_session.h"

#include <algorithm>
#include <array>

#include "core/player/local_data_manager.h"
#include "platform/base/frame_time.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// The running session, stored only while the game is paused, and the history.
constexpr const char* LAST_SESSION_DATA = "LastSessionData";
constexpr const char* PAST_SESSION_DATA = "PastSessionsData";

constexpr double MAX_PAUSE_DURATION_SEC = 900;

// The upper bounds, in seconds, of the bands below High.
using Bounds = std::array<float, 3>;
constexpr Bounds AVG_DAILY_PLAYTIME_RANGE = {300, 600, 1800};
constexpr Bounds AVG_SESSION_LENGTH_RANGE = {300, 600, 1200};

template <class Band>
Band BandOf(float average, const Bounds& bounds) {
  // The index of the first bound not below the average is the band, so the enumerators must stay
  // in rising order. For daily playtime, 300 gives VeryLow, 301 gives Low and 1801 gives High.
  return static_cast<Band>(std::ranges::lower_bound(bounds, average) - bounds.begin());
}

}  // namespace

void PlayerSession::Init(std::function<void()> callback) {
  if (!Instance()) {
    // The callback is kept until StartSession has worked out the bands.
    EnsureInstance("PlayerSession").initCb = std::move(callback);
  } else if (callback) {
    callback();
  }
}

void PlayerSession::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  pauseTime = WallClock::UtcNow();
}

void PlayerSession::SetIsPaused(bool value) {
  const bool wasPaused = std::exchange(paused, value);
  // Before the first session and after a reset, only the flag changes.
  if (!currentSession) return;
  if (paused) {
    currentSession->UpdateSessionDuration(static_cast<float>(Time::RealNow()));
    Prefs::SetString(LAST_SESSION_DATA, ToJsonText(*currentSession));
    pauseTime = WallClock::UtcNow();
  } else if (wasPaused && (WallClock::UtcNow() - pauseTime).TotalSeconds() >= MAX_PAUSE_DURATION_SEC) {
    // The saved copy must still be there, since StartSession moves it into the history.
    StartSession();
  } else {
    // The session goes on, so its saved copy is dropped; a later start would take it for a
    // finished one.
    Prefs::DeleteKey(LAST_SESSION_DATA);
  }
}

void PlayerSession::OnRefreshData() {
  // With no session, a pause that arrives during the teardown can't write the deleted data back.
  currentSession.reset();
  Prefs::DeleteKey(LAST_SESSION_DATA);
  Prefs::DeleteKey(PAST_SESSION_DATA);
  GetNode().Destroy();
}

void PlayerSession::StartSession() {
  HandleLastSessionData();
  currentSession = SessionData::StartingAt(WallClock::Now());
  ProcessPlayerAttributes();
  // The callback is taken out before it runs, so later sessions don't call it again.
  if (const auto callback = std::exchange(initCb, {})) callback();
}

void PlayerSession::HandleLastSessionData() {
  const auto last = FromJsonText<SessionData>(Prefs::GetString(LAST_SESSION_DATA));
  // Removed once read, so that the same session isn't filed twice.
  Prefs::DeleteKey(LAST_SESSION_DATA);

  const UserData& user = LocalDataManager::Instance().UserData();
  const auto history = FromJsonText<SessionListData>(Prefs::GetString(PAST_SESSION_DATA));
  // Without a readable history, one is built from the averages saved with the player.
  allSessionData =
      history ? *history : SessionListData::GetDefaultSessionData(user.AvgDailyPlayTime(), user.AvgSessionLength());
  if (last) allSessionData.PastSessions.push_back(*last);
  // Runs after the last session is added, so that one is dropped too if it is old.
  allSessionData.DropOldSessions();
  Prefs::SetString(PAST_SESSION_DATA, ToJsonText(allSessionData));
}

void PlayerSession::ProcessPlayerAttributes() {
  const float daily = allSessionData.AverageDailyPlaytime();
  const float length = allSessionData.AverageSessionLength();
  avgPlaytime = BandOf<ePlayerAvgDailyPlaytime>(daily, AVG_DAILY_PLAYTIME_RANGE);
  avgSessionLen = BandOf<ePlayerAvgSessionLength>(length, AVG_SESSION_LENGTH_RANGE);
  LocalDataManager::Instance().UserData().UpdatePlayerAtrribute(length, daily);
}

}  // namespace Quindle
