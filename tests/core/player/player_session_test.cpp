/*
 * Checks how play sessions are kept, averaged and ended. The averages start from the stored player
 * data or the stored list, so a test sets those before it calls Start. LeaveFor loses focus before
 * pausing and returns in reverse, and only the wall clock moves in between.
 */
#include "core/player/player_session.h"

#include "platform/data/prefs.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

struct PlayTime : PlayerFixture {
  void Start() {
    PlayerSession::Init([this] { ++callbacks; });
    engine.Step();
  }
  void LeaveFor(double seconds) {
    engine.SendFocus(false);
    engine.SendPause(true);
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    engine.SendPause(false);
    engine.SendFocus(true);
  }
  static std::size_t KeptSessions() {
    return FromJsonText<SessionListData>(Prefs::GetString("PastSessionsData")).value().PastSessions.size();
  }

  int callbacks = 0;
};

TEST_F(PlayTime, ANewDeviceBeginsFromTheStoredAveragesAndOnlyALongPauseEndsASession) {
  User().UpdatePlayerAtrribute(300, 1200);
  Start();
  EXPECT_EQ(KeptSessions(), 12u);
  EXPECT_EQ(PlayerSession::Instance()->AvgPlaytime(), ePlayerAvgDailyPlaytime::Medium);
  EXPECT_EQ(PlayerSession::Instance()->AvgSessionLen(), ePlayerAvgSessionLength::VeryLow);

  engine.Step(600);
  LeaveFor(899);
  EXPECT_EQ(KeptSessions(), 12u);
  LeaveFor(900);
  EXPECT_EQ(KeptSessions(), 13u);
  // Twelve sessions of 300 s make 3600 s, or 1200 a day over three days. The 600 s played give
  // 4200 / 3 = 1400, so neither absence is counted.
  EXPECT_NEAR(User().AvgDailyPlayTime(), 1400, 0.1);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(PlayTime, TheHistoryReachesBackThreeMidnights) {
  const DateTime limit(2026, 3, 7);
  // A start one millisecond before the limit is dropped, one exactly on it stays, and an
  // unreadable date costs only its own entry.
  const SessionListData history{{SessionData::StartingAt(limit.AddMilliseconds(-1), 9000),
                                 SessionData::StartingAt(limit, 5400),
                                 {"nonsense", 9000}}};
  Prefs::SetString("PastSessionsData", ToJsonText(history));
  Start();
  EXPECT_EQ(KeptSessions(), 1u);
  EXPECT_EQ(PlayerSession::Instance()->AvgPlaytime(), ePlayerAvgDailyPlaytime::Medium);
  EXPECT_EQ(PlayerSession::Instance()->AvgSessionLen(), ePlayerAvgSessionLength::High);
}

}  // namespace
}  // namespace Quindle
