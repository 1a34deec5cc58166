// The star collection works back from the saved chests to what they showed before the level, and walks forward again.

#include <gtest/gtest.h>

#include "meta/star_collection/star_collection_new.h"

namespace Quindle {
namespace {

struct Case {
  int earned, saved, stacked, goal;
  // Before the level, then after each star.
  std::vector<std::pair<int, int>> shown;
};

TEST(StarCollection, TheDisplayStartsBeforeTheLevelAndEndsOnTheSavedChest) {
  const Case cases[] = {
      // 19 of 20 and three stars: the box fills on the first and the next begins.
      {3, 2, 4, 20, {{19, 3}, {0, 4}, {1, 4}, {2, 4}}},
      // 17 of 20 and three stars: the last star fills it exactly.
      {3, 0, 1, 20, {{17, 0}, {18, 0}, {19, 0}, {0, 1}}},
      {2, 7, 0, 20, {{5, 0}, {6, 0}, {7, 0}}},
      // The fifth level of a chest of five.
      {1, 0, 1, 5, {{4, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    ChestProgress chest = ChestProgress::Before(c.earned, c.saved, c.stacked, c.goal);
    std::vector<std::pair<int, int>> shown{{chest.count, chest.stacked}};
    for (int i = 0; i < c.earned; ++i) {
      chest.Add();
      shown.emplace_back(chest.count, chest.stacked);
    }
    EXPECT_EQ(shown, c.shown) << c.earned << " earned, " << c.saved << " saved";
  }
}

}  // namespace
}  // namespace Quindle
