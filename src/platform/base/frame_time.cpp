/*
 * Keeps a game clock and a real clock for each launch. Advance moves both once per frame, and the
 * getters report what its last call left. The scale is read only there, so changing it leaves the
 * current frame's delta alone.
 */
#include "platform/base/frame_time.h"

#include <algorithm>

#include "platform/base/launch.h"

namespace Quindle::Time {
namespace {

constexpr double TIME_TOLERANCE = 1e-6;

struct Reading {
  double now = 0;
  float delta = 0;

  void Advance(double seconds) {
    now += seconds;
    delta = static_cast<float>(seconds);
  }
};

struct Clocks {
  Reading game;
  Reading real;
  float scale = 1;
  std::int64_t frames = 0;
};

const Reading& Read(Clock clock) {
  const Clocks& clocks = PerLaunch<Clocks>();
  return clock == Clock::Game ? clocks.game : clocks.real;
}

}  // namespace

float Delta(Clock clock) { return Read(clock).delta; }
double Now(Clock clock) { return Read(clock).now; }
// A moment up to a microsecond ahead already counts as reached.
bool Reached(double moment, Clock clock) { return Now(clock) + TIME_TOLERANCE >= moment; }
std::int64_t FrameCount() { return PerLaunch<Clocks>().frames; }
float Scale() { return PerLaunch<Clocks>().scale; }
void SetScale(float scale) { PerLaunch<Clocks>().scale = std::max(scale, 0.f); }

void Advance(double realSeconds) {
  Clocks& clocks = PerLaunch<Clocks>();
  ++clocks.frames;
  clocks.real.Advance(realSeconds);
  // The cap comes before the scale: 0.5 s at scale 2 moves game time by 2/3 s.
  clocks.game.Advance(std::min<double>(realSeconds, MAX_GAME_STEP) * clocks.scale);
}

}  // namespace Quindle::Time
