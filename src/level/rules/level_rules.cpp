/*
 * Computes a level's numbers from its arguments alone, with no state between calls. The two camera
 * functions share one table lookup and expect a ratio rounded as ScreenRatio does it. Empty
 * tables, zero periods and missing weights are caught before they could cause a division by zero
 * or a bad index.
 */
#include "level/rules/level_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/data/format.h"

namespace Quindle {
namespace {

// Takes the first row whose aspect is not below the ratio, so rows must be in rising order of
// aspect. A ratio beyond the last row gets `otherwise`.
float SizeFor(float ratio, std::span<const AspectOrthoSize> sizes, float otherwise) {
  const auto row = std::ranges::find_if(sizes, [ratio](const AspectOrthoSize& r) { return ratio <= r.aspect; });
  return row == sizes.end() ? otherwise : row->size;
}

}  // namespace

float PercentOf(float part, float whole) { return whole == 0 ? 0 : part * 100 / whole; }

int StarsAt(int score, const std::array<int, 3>& thresholds, int held) {
  for (int star = 1; star <= 3; ++star) {
    // Each threshold is tested by itself. With 300, 600 and 900, a score of 650 gives 2 stars, but
    // 3 if 3 were already held.
    if (score >= thresholds[star - 1]) {
      held = std::max(held, star);
    }
  }
  return held;
}

int SkillBandOf(int points, std::span<const int> bands) {
  if (bands.empty()) {
    return 0;
  }
  // The search stops before the last band, which is thus the answer when nothing matches; this is
  // why an empty list must return earlier. With bands 10, 20, 30, 10 points give index 1 and 99
  // give 2.
  const auto band = std::find_if(bands.begin(), bands.end() - 1, [points](int top) { return top > points; });
  return static_cast<int>(band - bands.begin());
}

std::optional<int> AwayReduction(float hours, float periodHours, int perPeriod, int most) {
  if (periodHours <= 0 || hours <= periodHours) {
    return std::nullopt;
  }
  // Part periods count too: 60 hours at 10 per 24 hours give 25.
  const double earned = hours * static_cast<float>(perPeriod) / periodHours;
  // Clamping before the cast keeps a huge value within int. The lower bound follows a negative
  // `most`, since clamp needs its bounds in order.
  return static_cast<int>(std::clamp<double>(earned, std::min(most, 0), most));
}

std::optional<std::size_t> WeightedIndex(std::span<const float> weights, float roll) {
  std::optional<std::size_t> chosen;
  float total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Without this skip, a roll of 0 would pick a leading entry of no weight. With weights 0, 2,
    // 3, rolls of 0 and 2 give index 1, 2.5 gives 2, and a roll beyond the total of 5 also gives
    // 2.
    if (weights[i] == 0) {
      continue;
    }
    total += weights[i];
    chosen = i;
    if (total >= roll) {
      break;
    }
  }
  return chosen;
}

float ScreenRatio(float width, float height) {
  // Rounding lets a ratio meet its row: 4 to 3 is 1.3333, which would miss the row for 1.33 and
  // fall to the one for 1.5.
  return width <= 0 ? 1 : static_cast<float>(std::nearbyint(100.0 * height / width) / 100);
}

float PlayScreenCameraSize(float ratio) {
  static constexpr AspectOrthoSize SIZES[] = {{1.25f, 4.9f}, {1.33f, 5.25f}, {1.5f, 5.9f},  {1.6f, 6.25f},
                                              {1.67f, 6.6f}, {1.78f, 7.0f},  {2.06f, 8.2f}, {2.17f, 8.7f}};
  return SizeFor(ratio, SIZES, 5.3f);
}

float LevelCameraSize(float ratio, std::span<const AspectOrthoSize> sizes) { return SizeFor(ratio, sizes, 8.3f); }

std::string ClockText(int seconds) {
  seconds = std::max(seconds, 0);
  return Format("{0:0}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace Quindle
