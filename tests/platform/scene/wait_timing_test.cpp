// A wait, a tween or a clip lasts as long wherever it is made: between frames, in an update, or in a routine that a
// frame resumes.

#include "platform/animation/clip_player.h"
#include "platform/animation/tween.h"
#include "platform/base/frame_time.h"
#include "platform/scene/node.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

constexpr float DELAY = 0.1f;

enum class Kind { DelayedCall, Tween, RoutineWait, DelayedDestroy, ClipEvent };
enum class Place { BetweenFrames, InAnUpdate, InARoutine };

std::string Name(Kind kind) {
  constexpr const char* names[] = {"delayed call", "tween", "routine wait", "delayed destroy", "clip event"};
  return names[static_cast<int>(kind)];
}

std::string Name(Place place) {
  constexpr const char* names[] = {"between frames", "in an update", "in a routine"};
  return names[static_cast<int>(place)];
}

struct Ending {
  double seconds = -1;
  std::int64_t frames = -1;
};

struct Mortal : Component {
  std::function<void()> onDestroy;
  void OnDestroy() override { onDestroy(); }
};

// Makes the wait when told to, in its update or in a routine of its own.
struct Maker : Component {
  std::function<void()> make;
  bool inUpdate = false;

  void OnUpdate() override {
    if (inUpdate) std::exchange(make, nullptr)();
    inUpdate = false;
  }

  Routine MakeInRoutine() {
    co_await NextFrame{};
    make();
  }
};

class WaitTiming : public EngineTest {
 protected:
  // The game seconds and frames from the making of a wait to its end.
  Ending Measure(Kind kind, Place place, double frameSeconds) {
    const auto ending = std::make_shared<Ending>();
    const auto end = [ending, madeAt = std::make_shared<Ending>()](bool made) {
      if (made) {
        *madeAt = {Time::Now(), Time::FrameCount()};
      } else {
        *ending = {Time::Now() - madeAt->seconds, Time::FrameCount() - madeAt->frames};
      }
    };
    const std::function<void()> ended = [end] { end(false); };
    maker.make = [this, end, ended, kind] {
      end(true);
      switch (kind) {
        case Kind::DelayedCall: maker.CallLater(DELAY, ended); break;
        case Kind::Tween: Tween::Value(maker, 0, 1, DELAY, [](float) {}).OnComplete(ended); break;
        case Kind::RoutineWait: maker.StartRoutine(EndAfter(ended)); break;
        case Kind::DelayedDestroy: {
          Node& node = Node::Create("mortal");
          node.Add<Mortal>().onDestroy = ended;
          node.Destroy(DELAY);
          break;
        }
        case Kind::ClipEvent: player.Play(Clip().Event(DELAY, ended)); break;
      }
    };
    switch (place) {
      case Place::BetweenFrames: maker.make(); break;
      case Place::InAnUpdate: maker.inUpdate = true; break;
      case Place::InARoutine: maker.StartRoutine(maker.MakeInRoutine()); break;
    }
    for (int frame = 0; frame < 60 && ending->frames < 0; ++frame) engine.Step(frameSeconds);
    return *ending;
  }

  static Routine EndAfter(std::function<void()> end) {
    co_await Seconds{DELAY};
    end();
  }

  Maker& maker = Node::Create("maker").Add<Maker>();
  ClipPlayer& player = maker.GetNode().Add<ClipPlayer>();
};

TEST_F(WaitTiming, AWaitMadeInsideAFrameLastsAsLongAsOneMadeBetweenFrames) {
  // At 0.5 s a frame, game time steps by its cap of a third of a second, so a short wait takes one frame.
  const struct {
    double frameSeconds;
    Ending expected;
  } cases[] = {{1.0 / 60, {DELAY, 6}}, {0.5, {Time::MAX_GAME_STEP, 1}}};
  for (const auto& [frameSeconds, expected] : cases) {
    for (const Kind kind : {Kind::DelayedCall, Kind::Tween, Kind::RoutineWait, Kind::DelayedDestroy, Kind::ClipEvent}) {
      for (const Place place : {Place::BetweenFrames, Place::InAnUpdate, Place::InARoutine}) {
        SCOPED_TRACE(fmt::format("a {} made {}, frames of {:.3f} s", Name(kind), Name(place), frameSeconds));
        const Ending ending = Measure(kind, place, frameSeconds);
        EXPECT_NEAR(ending.seconds, expected.seconds, 1e-5);
        EXPECT_EQ(ending.frames, expected.frames);
      }
    }
  }
}

}  // namespace
}  // namespace Quindle
