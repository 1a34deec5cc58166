/*
 * Checks the one-second tick, the countdown and the age label. Running frames moves game time,
 * while PauseFor moves only the wall clock, which is how a timer's handling of an absence is told
 * from its normal counting.
 */
#include <gmock/gmock.h>

#include "core/timers/count_down_timer.h"
#include "core/timers/count_up_timer.h"
#include "core/timers/seconds_timer.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

class Timers : public EngineTest {
 protected:
  Timers() { WallClock::Set(DateTime(2026, 3, 1)); }

  void PauseFor(double seconds) {
    engine.SendPause(true);
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    engine.SendPause(false);
  }

  Node& node = Node::Create("Label");
  Text& label = node.Add<Text>();
};

TEST_F(Timers, TheTickCountsGameSeconds) {
  int ticks = 0;
  SecondsTimer::Init().SecondUpdate.Add(node, [&] { ++ticks; });
  RunFor(2.5);
  Time::SetScale(0);
  // No tick comes at scale zero, so 2.5 s of game time give 2.
  RunFor(2);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, ACountdownSkipsAPauseEmptiesItselfAndThenCallsBack) {
  auto& timer = node.Add<CountDownTimer>();
  int calls = 0;
  timer.AddListner([&] { ++calls; });
  timer.SetTime(WallClock::Now().AddSeconds(90.5));
  // The half second is cut off, not rounded up.
  EXPECT_EQ(label.GetText(), "01m 30s");

  timer.SetTime(12);
  PauseFor(10);
  RunFor(1.5);
  // 12 - 10 leaves 2 s, and one whole second of the 1.5 has passed.
  EXPECT_EQ(label.GetText(), "01s");
  RunFor(0.6);
  EXPECT_EQ(label.GetText(), "");
  EXPECT_EQ(calls, 0);
  RunFor(0.3);
  // The label empties first; the callback follows a moment later, after which the timer is
  // inactive.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.IsActive());
}

TEST_F(Timers, ACountdownOfSecondsCallsBackAFixedDelayAfterItsLastSecond) {
  auto& timer = node.Add<CountDownTimer>();
  const struct {
    std::optional<std::string> text;
    double calledAt;
  } cases[] = {{"{0} left", 61.1}, {std::nullopt, 61.2}};
  for (const auto& [text, calledAt] : cases) {
    std::optional<double> called;
    timer.AddListner([&called] { called = Time::Now(); });
    const double start = Time::Now();
    text ? timer.SetTime(61, *text) : timer.SetTime(61);
    while (!called && Time::Now() - start < 70) engine.Step();
    ASSERT_TRUE(called);
    EXPECT_NEAR(*called - start, calledAt, 1e-3) << text.value_or("no text");
  }
}

TEST_F(Timers, AnAgeStopsAtItsFirstHour) {
  node.Add<CountUpTimer>().SetTime(0, "{0} ago");
  // An age of zero already reads as one minute.
  EXPECT_EQ(label.GetText(), "01m ago");
  PauseFor(3597);
  RunFor(5);
  // 3597 + 5 = 3602 s is past the hour, and the label stays at 60 minutes.
  EXPECT_EQ(label.GetText(), "60m ago");
}

}  // namespace
}  // namespace Quindle
