/*
 * Checks the server clock, which takes a base time from the device or the backend and advances it
 * by game time. Start builds the node that owns the clock, RunFor steps frames, and Answer replies
 * to the latest time request. Start has to come before Server, which dereferences the instance.
 * Sign-ins and focus changes are sent by hand to see which of them cause a request.
 */
#include <algorithm>

#include "core/account/server_time.h"
#include "platform/base/frame_time.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

class Clock : public PlayerFixture {
 protected:
  Clock() { WallClock::SetZone("+02:00"); }
  // The time scale is global, so a test that stops time must not leave it at 0 for the next one.
  ~Clock() override { Time::SetScale(1); }

  void Start(bool signedIn = false) {
    backend.online = signedIn;
    Node::Build("ServerTime", nullptr, [](Node& node) { node.Add<ServerTime>(); });
    engine.Step();
  }

  void RunFor(int seconds) {
    // Sixty steps make one second, so RunFor(2) runs 120 frames. The 0.02 tolerance used in the
    // tests is a little more than one frame of about 0.0167 seconds.
    for (int frame = 0; frame < seconds * 60; ++frame) engine.Step();
  }
  static ServerTime& Server() { return *ServerTime::Instance(); }

  std::size_t Fetches() {
    return std::ranges::count(backend.calls, "GetServerTime", [](const auto& call) { return call.request.name; });
  }
  void Answer(BackendResponse response) {
    ASSERT_FALSE(backend.calls.empty());
    // The callback is copied out first, because clearing the list destroys the call that holds it.
    const auto answer = backend.calls.back().answer;
    backend.calls.clear();
    answer(response);
  }
};

TEST_F(Clock, RunsOnGameTimeFromTheDevicesTimeUntilTheBackendAnswers) {
  Start();
  // The device clock stands still in the fixture: whatever the server clock gains is game time.
  const DateTime created = WallClock::UtcNow();
  EXPECT_TRUE(Server().IsServerTimeReady());
  RunFor(2);
  EXPECT_NEAR((Server().GetServerUTCTime() - created).TotalSeconds(), 2, 0.02);
  // With the scale at 0, three more seconds of frames add nothing, so the clock still reads 2
  // seconds after its start.
  Time::SetScale(0);
  RunFor(3);
  EXPECT_NEAR((Server().GetServerUTCTime() - created).TotalSeconds(), 2, 0.02);
  EXPECT_EQ(Server().GetServerTime() - Server().GetServerUTCTime(), TimeSpan::FromHours(2));
}

TEST_F(Clock, AsksAtEachSignInAndRegainedFocusAndKeepsItsBaseOnAnError) {
  Start();
  engine.SendFocus(false);
  engine.SendFocus(true);
  EXPECT_EQ(Fetches(), 0u);

  backend.online = true;
  backend.Authenticated.Raise("player");
  ASSERT_EQ(Fetches(), 1u);
  const DateTime answered(2030, 1, 2, 3, 4, 5);
  // The backend sends milliseconds as a floating-point number; the extra 0.4 is dropped, so the
  // result equals the whole-second time exactly.
  Answer({.scriptData = Json::Object({{"time", static_cast<double>(answered.ToUnixMilliseconds()) + 0.4}})});
  EXPECT_EQ(Server().GetServerUTCTime(), answered);
  EXPECT_EQ(Server().GetServerTime(), WallClock::ToLocal(answered));
  RunFor(1);
  EXPECT_NEAR((Server().GetServerUTCTime() - answered).TotalSeconds(), 1, 0.02);

  engine.SendFocus(false);
  EXPECT_EQ(Fetches(), 0u);
  engine.SendFocus(true);
  ASSERT_EQ(Fetches(), 1u);
  // A refused request leaves the earlier base in place: the clock still shows one second past the
  // answered time and does not fall back to the device's.
  Answer({.errors = Json::Object({{"DETAILS", "UNAVAILABLE"}})});
  EXPECT_NEAR((Server().GetServerUTCTime() - answered).TotalSeconds(), 1, 0.02);
  EXPECT_EQ(ServerTime::TimeStampToLocalTime(static_cast<double>(answered.ToUnixMilliseconds())),
            WallClock::ToLocal(answered));
}

TEST_F(Clock, ListensForSignInsOnlyWhenItStartsSignedOut) {
  struct Case {
    const char* start;
    bool signedIn;
    std::size_t fetchesAtStart;
    std::size_t fetchesPerSignIn;
  };
  for (const Case& c : {Case{"signed out", false, 0, 1}, Case{"signed in", true, 1, 0}}) {
    SCOPED_TRACE(c.start);
    // The old node has to be gone before Start builds another, and the step after Destroy gives
    // the engine a frame to remove it. In the first round there may be no instance.
    if (auto old = ServerTime::Instance()) old->GetNode().Destroy();
    engine.Step();
    backend.calls.clear();
    Start(c.signedIn);
    EXPECT_EQ(Fetches(), c.fetchesAtStart);
    backend.online = true;
    // Two sign-ins show that the listener stays subscribed after the first one.
    for (int signIn = 0; signIn < 2; ++signIn) {
      backend.calls.clear();
      backend.Authenticated.Raise("player");
      EXPECT_EQ(Fetches(), c.fetchesPerSignIn);
    }
  }
}

}  // namespace
}  // namespace Quindle
