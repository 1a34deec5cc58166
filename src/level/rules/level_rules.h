// The arithmetic of a level that needs no board: stars, skill bands, the bonus draw, camera sizes.
// Everything here is pure, and answers something sensible for a zero count, limit or threshold.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace Quindle {

// `part` of `whole` in percent; 0 when there is no whole.
float PercentOf(float part, float whole);

// The stars held at `score`. Stars never fall, so `held` is the least answer.
int StarsAt(int score, const std::array<int, 3>& thresholds, int held);

// The index of the first band whose upper bound exceeds `points`, else of the last band.
int SkillBandOf(int points, std::span<const int> bands);

// The skill points lost by staying away for `hours`; none until a whole period has passed.
std::optional<int> AwayReduction(float hours, float periodHours, int perPeriod, int most);

// The first index with a weight whose running total reaches `roll`; none when nothing has a weight.
std::optional<std::size_t> WeightedIndex(std::span<const float> weights, float roll);

// Height over width, to two decimals.
float ScreenRatio(float width, float height);

struct AspectOrthoSize {
  float aspect;
  float size;
};

float PlayScreenCameraSize(float ratio);
float LevelCameraSize(float ratio, std::span<const AspectOrthoSize> sizes);

// "m:ss"; never negative.
std::string ClockText(int seconds);

}  // namespace Quindle
