// The two clocks that frames move, in seconds since the launch. Game time is scaled and its step is capped; real time
// is neither. Both advance only by what Engine::Step is given, so a stepped run is exact.
#pragma once

#include <cstdint>

namespace Quindle {

enum class Clock { Game, Real };

namespace Time {

constexpr float FIXED_STEP = 0.02f;
constexpr float MAX_GAME_STEP = 1.f / 3;

float Delta(Clock clock = Clock::Game);
double Now(Clock clock = Clock::Game);
inline float RealDelta() { return Delta(Clock::Real); }
inline double RealNow() { return Now(Clock::Real); }
std::int64_t FrameCount();
// Whether the clock has come to a moment. A wait starts from Now(), inside a frame as between frames, and ends in the
// first frame that reaches its end; sums of frame steps are not exact, so six frames of 1/60 s do reach 0.1 s.
bool Reached(double moment, Clock clock = Clock::Game);

float Scale();
// Takes effect from the next frame. At 0 frames go on, while fixed steps and game-second waits stand still.
void SetScale(float scale);

// The engine's call, as a frame begins.
void Advance(double realSeconds);

}  // namespace Time
}  // namespace Quindle
