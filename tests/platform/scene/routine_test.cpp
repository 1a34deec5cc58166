/*
 * Drives routines on a host node through simulated frames and reads their history from one shared
 * string. The helper coroutines append a note once a wait is over, so the text in trace shows
 * which waits ended and in what order. A test starts routines, steps the engine and compares
 * trace, clearing it first where it is used again.
 */
#include <gmock/gmock.h>

#include "platform/scene/node.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

struct Host : Component {};

class RoutineTest : public EngineTest {
 protected:
  // Wait and note are taken by value: they are kept in the coroutine's frame and so outlive the
  // caller's temporaries while it is suspended.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace += note;
  }

  Routine ActThenWait(std::function<void()> act) {
    // Puts act() off until StartRoutine has returned, so an act that stops the routine through its
    // handle finds the handle assigned.
    co_await NextFrame{};
    act();
    trace += "ran on";
    // The condition already holds, yet a routine ended by act() must not get past this line.
    co_await Until{[] { return true; }};
    trace += ", and too far";
  }

  Routine Parent() {
    co_await NoteAfter(Seconds{0.1f}, "child ");
    trace += "parent";
  }

  Routine TwoFrameEnds() {
    co_await EndOfFrame{};
    trace += "1";
    co_await EndOfFrame{};
    trace += "2";
  }

  Host& host = Node::Create("host").Add<Host>();
  std::string trace;
};

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndInStartOrder) {
  host.StartRoutine(TwoFrameEnds());
  host.StartRoutine(NoteAfter(Seconds{0}, "a"));
  host.StartRoutine(NoteAfter(NextFrame{}, "b"));
  host.StartRoutine(NoteAfter(FixedStep{}, "f"));
  host.StartRoutine(NoteAfter(Until{[] { return true; }}, "now "));
  Frames(1);
  EXPECT_EQ(trace, "now ab1");
  Frames(1);
  EXPECT_EQ(trace, "now ab1f2");
}

TEST_F(RoutineTest, OnlyRealSecondsPassAtTimeScaleZero) {
  Time::SetScale(0);
  host.StartRoutine(NoteAfter(Seconds{0.1f}, "game"));
  host.StartRoutine(NoteAfter(FixedStep{}, "fixed"));
  host.StartRoutine(NoteAfter(RealSeconds{0.1f}, "real"));
  RunFor(1);
  EXPECT_EQ(trace, "real");
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
  RoutineHandle handle;
  const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { host.StopAllRoutines(); },
                                           [&] { host.GetNode().SetActive(false).SetActive(true); }};
  for (const auto& ending : endings) {
    trace.clear();
    handle = host.StartRoutine(ActThenWait(ending));
    Frames(3);
    EXPECT_EQ(trace, "ran on");
    EXPECT_FALSE(handle.Running());
    handle.Stop();
  }
}

TEST_F(RoutineTest, OneThatLosesItsNodeDiesAndItsAwaiterGoesOn) {
  Host& other = Node::Create("other").Add<Host>();
  host.StartRoutine(NoteAfter(other.StartRoutine(NoteAfter(Seconds{0.5f}, "lost ")), "awaiter"));
  other.GetNode().Destroy();
  RunFor(1);
  EXPECT_EQ(trace, "awaiter");

  host.GetNode().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(Parent()).Running());
}

TEST_F(RoutineTest, AParentResumesWithItsChildsEndAndStoppingItSparesTheChild) {
  host.StartRoutine(Parent());
  // A wait of 0.1 s runs out in the sixth frame, and the parent must go on in that same frame.
  Frames(5);
  EXPECT_EQ(trace, "");
  Frames(1);
  EXPECT_EQ(trace, "child parent");

  trace.clear();
  // The child started when Parent reached its co_await, so stopping the parent ends only the
  // waiting for it.
  host.StartRoutine(Parent()).Stop();
  RunFor(1);
  EXPECT_EQ(trace, "child ");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndDelayedCallsSurviveStopAll) {
  host.CallLater(0.1f, [this] { trace += "later"; });
  host.StopAllRoutines();
  host.StartRoutine(ActThenWait([] { throw std::runtime_error("oops"); }));
  host.StartRoutine(NoteAfter(NextFrame{}, "other "));
  RunFor(1);
  EXPECT_EQ(trace, "other later");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

}  // namespace
}  // namespace Quindle
