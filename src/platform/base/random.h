// Chance. The same seed gives the same draws on every machine. Whatever can change the game's course draws from the
// shared generator; what is only seen draws from Random::Visual(), so that effects never disturb a replay.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace Quindle {

// A value: copying it saves its state.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : m_state(seed) {}

  std::uint64_t Next();
  // The top is excluded; an empty range gives `min`.
  int Range(int min, int max);
  // The top is included.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }
  Vec2 InsideUnitCircle();

  bool operator==(const RandomGenerator&) const = default;

 private:
  std::uint64_t m_state;
};

namespace Random {

// Assign to it to restore a saved state.
RandomGenerator& Shared();
RandomGenerator& Visual();

void Seed(std::uint64_t seed);
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }

}  // namespace Random
}  // namespace Quindle
