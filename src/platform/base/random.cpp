/*
 * Draws repeatable numbers from one 64-bit state that each draw advances, with two independent
 * generators per launch.
 */
#include "platform/base/random.h"

#include <cmath>

#include "platform/base/launch.h"

namespace Quindle {
namespace {

struct Generators {
  RandomGenerator shared{1};
  RandomGenerator visual{2};
};

}  // namespace

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int. Range(1, 7) has a span of 6 and
  // gives 1 to 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
  // 24 bits fit a float exactly, so both ends can be drawn.
  constexpr std::uint64_t STEPS = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.f, 360.f));
}

RandomGenerator& Random::Shared() { return PerLaunch<Generators>().shared; }

RandomGenerator& Random::Visual() { return PerLaunch<Generators>().visual; }

void Random::Seed(std::uint64_t seed) {
  Shared() = RandomGenerator(seed);
  // The complement differs from every seed, so the two generators never start alike.
  Visual() = RandomGenerator(~seed);
}

}  // namespace Quindle
