/*
 * Runs the group finder on small sketched grids and checks which pieces it joins, which powerup
 * the group makes and where that forms. GridOf turns each sketch into a grid, so no level is
 * needed.
 */
#include "match/detect/group_finder.h"

#include <gtest/gtest.h>

#include "grid_sketch.h"

namespace Quindle {
namespace {

using enum ItemsTypes;

// Places are column, then row: the corner of the L is {2, 2}. A row of four takes its third piece,
// {2, 0}, but in "a0a0" that one is on a wire and the place moves to {1, 0}.
TEST(GroupFinder, EachShapeIsOneGroupThatMakesItsPowerupInItsPlace) {
  struct Case {
    const char* name;
    Sketch sketch;
    size_t pieces;
    ItemsTypes makes;
    Coord place;
  };
  const Case cases[] = {
      {"row of three", {"000"}, 3, NONE, {1, 0}},
      {"row of four", {"0000"}, 4, VERTICAL_STRIPPED, {2, 0}},
      {"column of four", {"0", "0", "0", "0"}, 4, HORIZONTAL_STRIPPED, {0, 2}},
      {"row of five", {"00000"}, 5, RAINBOW, {2, 0}},
      {"L", {"..0", "..0", "000"}, 5, EXPLOSIVE, {2, 2}},
      {"T", {"000", ".0.", ".0."}, 5, EXPLOSIVE, {1, 0}},
      {"four and three", {"0000", ".0..", ".0.."}, 6, EXPLOSIVE, {1, 0}},
      {"five and three", {"00000", "..0..", "..0.."}, 7, TNT, {2, 0}},
      {"five and four", {"00000", "..0..", "..0..", "..0.."}, 8, RAINBOW, {2, 0}},
      {"block", {"00", "00"}, 4, FIRECRACKER, {0, 0}},
      {"two stacked rows", {"000", "000"}, 6, FIRECRACKER, {0, 0}},
      {"block with a tail", {"000", "00."}, 5, FIRECRACKER, {0, 0}},
      {"block under a row of four", {"0000", "00.."}, 6, VERTICAL_STRIPPED, {0, 0}},
      {"middle on a wire", {"a0a0"}, 4, VERTICAL_STRIPPED, {1, 0}},
  };
  // One finder serves all the shapes, so groups left over from an earlier grid would show up in
  // the count.
  GroupFinder finder;
  for (const Case& shape : cases) {
    SCOPED_TRACE(shape.name);
    const PieceGrid grid = GridOf(shape.sketch);
    const auto& groups = finder.Find(grid);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->items.size(), shape.pieces);
    EXPECT_EQ(groups[0]->nextType, shape.makes);
    EXPECT_EQ(groups[0]->GetMedianItem(grid), shape.place);
  }
}

TEST(GroupFinder, OnlyRunsAndBlocksOfPlainPiecesMatch) {
  GroupFinder finder;
  // The powerup in the middle breaks the line into two pairs, and the next grid holds two pairs
  // that merely overlap in one column.
  EXPECT_TRUE(finder.Find(GridOf({"00V00"})).empty());
  EXPECT_TRUE(finder.Find(GridOf({"00.", ".00"})).empty());
  // The 0 below the first run makes a column of two, too short to add a group.
  EXPECT_EQ(finder.Find(GridOf({"000111", "0....."})).size(), 2u);
}

TEST(GroupFinder, ADisabledPowerupGivesWayToItsFallback) {
  // The L below would make an EXPLOSIVE, which this function replaces.
  GroupFinder finder([](ItemsTypes kind) { return kind == EXPLOSIVE ? FIRECRACKER : kind; });
  EXPECT_EQ(finder.Find(GridOf({"0..", "0..", "000"})).at(0)->nextType, FIRECRACKER);
}

}  // namespace
}  // namespace Quindle
