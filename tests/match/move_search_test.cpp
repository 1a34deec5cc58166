/*
 * Checks the search for the best move and the seed templates against the group finder, which
 * serves as the judge of what matches. Sketched boards fix the order of preference and the effect
 * of wires and walls, and random boards compare the search with the full list of moves.
 */
#include "match/hints/move_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "grid_sketch.h"
#include "match/detect/group_finder.h"
#include "match/hints/move_list.h"
#include "match/refill/pattern_search.h"
#include "match/refill/seed_templates.h"

namespace Quindle {
namespace {

TEST(MoveSearch, PrefersTheStrongerMove) {
  struct Case {
    const char* name;
    Sketch sketch;
    // The last piece of the chosen move, which is enough to tell which of a board's moves was
    // taken.
    Coord lastItem;
  };
  const Case cases[] = {
      {"a pair over a line of five", {"00.00.VH", "..0....."}, {7, 0}},
      {"a line of four over an L", {"00.0.11.1", "..0....1.", "..0......"}, {7, 1}},
      {"a lone powerup over a line of three", {"00.0..F"}, {6, 0}},
      {"the first of the best lone powerups", {"F.T.E.T"}, {2, 0}},
  };
  for (const Case& board : cases) {
    const auto move = FindBestMove(GridOf(board.sketch));
    ASSERT_TRUE(move) << board.name;
    EXPECT_EQ(move->items.back(), board.lastItem) << board.name;
  }
}

TEST(MoveSearch, WallsAndWiresRuleMovesOut) {
  EXPECT_TRUE(FindBestMove(GridOf({"a0.0"})));
  // In this grid and the next, a wire holds the piece that would have to give way or move: a in
  // column 3, then b in column 2.
  EXPECT_FALSE(FindBestMove(GridOf({"00.a"})));
  EXPECT_FALSE(FindBestMove(GridOf({"00b0"})));
  EXPECT_FALSE(FindBestMove(GridOf({"0a.0"})));

  PieceGrid walled = GridOf({"00.0"});
  // The wall stands between the gap in column 2 and the piece that would have to move into it.
  walled.Edit({3, 0}).wallLeft = true;
  EXPECT_FALSE(FindBestMove(walled));
}

// The templates and the detection are written independently; a slip in either shows as a disagreement.
TEST(MoveSearch, FindsAMoveExactlyWhenSomeSwapMatches) {
  // The fixed seed gives the same boards on every run, so a failing round can be repeated.
  std::mt19937 random(1);
  GroupFinder finder;
  int deadBoards = 0;
  for (int round = 0; round < 400; ++round) {
    PieceGrid grid = GridOf({"0000", "0000", "0000", "0000"});
    // The index runs along the rows: 6 is column 2, row 1.
    for (int index = 0; index < 16; ++index) grid.Edit({index % 4, index / 4}).color = static_cast<int>(random() % 6);
    // A board that already matches is passed over, as a match found after the swap would not show
    // that the move made it.
    if (!finder.Find(grid).empty()) continue;

    const auto move = FindBestMove(grid);
    ASSERT_EQ(move.has_value(), !ListMoves(grid).empty()) << "round " << round;
    deadBoards += !move;
    if (!move) continue;
    grid.SwapPieces(*move->oSq, *move->xSq);
    EXPECT_FALSE(finder.Find(grid).empty()) << "round " << round;
  }
  // Without a dead board among the rounds, the case of finding no move would have gone untested.
  EXPECT_GT(deadBoards, 0);
}

TEST(SeedTemplates, EachBuildsTheShapeOfItsKind) {
  using enum ItemsTypes;
  constexpr Coord X{3, 3};
  const auto laidOut = [&](const SeedTemplate& seed) {
    // Seven by seven leaves three cells around X on each side. The empty cells carry colour 0, so
    // the pieces laid on them share one colour.
    PieceGrid grid = GridOf(Sketch(7, "......."));
    for (const Coord offset : seed.sMatch) grid.Edit(X + offset).kind = NONE;
    return grid;
  };
  GroupFinder finder;
  for (const ItemsTypes kind : {FIRECRACKER, HORIZONTAL_STRIPPED, VERTICAL_STRIPPED, EXPLOSIVE, RAINBOW}) {
    for (const SeedTemplate& shape : ReadyMadeShapesOf(kind)) {
      EXPECT_EQ(finder.Find(laidOut(shape)).at(0)->nextType, kind);
    }
    for (const SeedTemplate& pattern : OneSwapPatternsOf(kind)) {
      PieceGrid grid = laidOut(pattern);
      // A pattern must be one swap short: no match yet, but found by the search at X.
      EXPECT_TRUE(finder.Find(grid).empty());
      EXPECT_EQ(FindPowerupPattern(grid, X, std::span(&kind, 1)), kind);
      // The first offset has to be the piece that moves into X, so the order within sMatch
      // matters.
      grid.SwapPieces(X, X + pattern.sMatch.front());
      EXPECT_EQ(finder.Find(grid).at(0)->nextType, kind);
    }
  }
}

}  // namespace
}  // namespace Quindle
