/*
 * Calls the level's rule functions and the report's goals text directly, with values on and beside
 * their limits, without launching a game.
 */
#include "level/rules/level_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/flow/level_report.h"

namespace Quindle {
namespace {

TEST(LevelRules, SkillBandsEndBelowTheirBoundsAndTheLastTakesTheRest) {
  // A bound belongs to the band above it: 99 is band 0 and 100 is band 1. No bound lies above 500,
  // so the last index, 4, is kept.
  const std::vector bands{100, 200, 300, 400, 500};
  for (const auto& [points, band] : {std::pair(0, 0), {99, 0}, {100, 1}, {399, 3}, {500, 4}}) {
    EXPECT_EQ(SkillBandOf(points, bands), band) << points;
  }
}

TEST(LevelRules, TimeAwayCostsPointsOnlyPastOnePeriodAndUpToTheMost) {
  EXPECT_EQ(AwayReduction(3, 4, 3, 5), std::nullopt);
  EXPECT_EQ(AwayReduction(5, 4, 3, 5), 3);
  EXPECT_EQ(AwayReduction(1e9f, 0.001f, 3, 5), 5);
}

TEST(LevelRules, TheClockShowsMinutesAndTwoDigitsOfSecondsAndStopsAtZero) {
  for (const auto& [seconds, text] : {std::pair(0, "0:00"), {5, "0:05"}, {75, "1:15"}, {600, "10:00"}, {-3, "0:00"}}) {
    EXPECT_EQ(ClockText(seconds), text) << seconds;
  }
}

TEST(LevelRules, TheBonusDrawNeverLandsOnAKindWithoutWeight) {
  // The weights' running sum reaches 2 at index 1 and 3 at index 3. A draw of 3.01, past the sum,
  // still lands on index 3 and not on the weightless last kind.
  const std::vector<float> weights{0, 2, 0, 1, 0};
  EXPECT_EQ(WeightedIndex(weights, 0), 1u);
  EXPECT_EQ(WeightedIndex(weights, 2), 1u);
  EXPECT_EQ(WeightedIndex(weights, 3.01f), 3u);
  EXPECT_EQ(WeightedIndex(std::vector<float>{0, 0}, 0), std::nullopt);
}

TEST(LevelRules, CameraBoundsAreInclusive) {
  EXPECT_EQ(PlayScreenCameraSize(ScreenRatio(768, 1024)), 5.25f);
  EXPECT_EQ(PlayScreenCameraSize(ScreenRatio(540, 960)), 7);
  EXPECT_EQ(PlayScreenCameraSize(2.2f), 5.3f);
}

TEST(LevelReport, TheGoalsTextKeepsItsOddPunctuation) {
  // Percentages drop their fraction: 20 of 30 done gives 66, and 2 of 7 gives 28. A goal with a
  // count of 0 reads 0.
  std::vector<GoalCompletion> goals{{"ITEM1", 30, 10}, {"ITEM2", 20, 0}, {"THRIVING", 7, 5}, {"ITEM3", 0, 0}};
  EXPECT_EQ(TargetsAndPercentCompletionText(goals), R"({"ITEM1:"66,{"ITEM2:"100{"THRIVING:"28{"ITEM3:"0})");
  goals.resize(6);
  EXPECT_EQ(TargetsAndPercentCompletionText(goals), "");
  EXPECT_EQ(TargetsAndPercentCompletionText({}), "");
}

}  // namespace
}  // namespace Quindle
