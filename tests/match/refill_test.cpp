// Falls, refills and goals, on the whole level.
#include "level/level_fixture.h"
#include "match/match_engine.h"

namespace Quindle {
namespace {

using GenFrom = Item::GenFrom;

// Most tests here call the parts of the engine directly on a started level. They can then read a
// fall's plan or a new piece's colour without waiting for anything to move.
class Refill : public LevelTest {
 protected:
  static MatchEngine& Engine() { return *Level().match; }

  // Empties cells without a move or a blast. Each cell must hold a piece, as the result of ItemAt
  // is dereferenced.
  static void Vacate(std::initializer_list<Coord> cells) {
    for (const Coord cell : cells) PieceDestroyer::DestroyImmediate(*Engine().queries.ItemAt(cell));
  }
};

TEST_F(Refill, AColumnFallsInLockstepAndNewPiecesFollowOneAStep) {
  Start(LevelText("0/9", OUT_OF_REACH));
  const Ref<Item> top = Engine().queries.ItemAt({4, 0});
  Vacate({{4, 3}, {4, 4}, {4, 5}});
  // Planning gives each falling piece its final square at once, so the square can be checked
  // although nothing has moved yet.
  Engine().fallPlanner.ComputeFallPaths();

  EXPECT_EQ(CoordOf(*top->square), (Coord{4, 3}));
  // Three empty cells below mean three steps, from row 0 to row 3, and the first of them is step
  // 0: the top piece does not wait for those beneath it.
  EXPECT_EQ(top->fpath->stepIds, (std::vector{0, 1, 2}));
  const ItemList& created = Engine().refill.newItemsGenerated;
  ASSERT_EQ(created.size(), 3u);
  // The third new piece enters behind two others, so it sits out steps 0 and 1 and has a single
  // step to go.
  EXPECT_EQ(created[2]->fpath->stepIds, std::vector{2});
}

TEST_F(Refill, AColumnThatMakesNoPiecesFillsFromItsNeighbours) {
  Start(LevelText("0/9", OUT_OF_REACH, "Item Gen Cols 3\n"));
  Vacate({{4, 0}, {4, 1}, {4, 2}});
  Engine().fallPlanner.ComputeFallPaths();
  // Pieces from a neighbouring column come in from the row above, and row 0 has none above it, so
  // the top cell stays empty.
  EXPECT_FALSE(Engine().queries.ItemAt({4, 0}));
  EXPECT_TRUE(Engine().queries.ItemAt({4, 1}) && Engine().queries.ItemAt({4, 2}));
}

TEST_F(Refill, TheDrawFollowsTheWeightsAndLeavesTheSharedGeneratorAlone) {
  Start(LevelText("0/9", OUT_OF_REACH));
  // Colour 3 has by far the largest weight but is ruled out by the {3} in the draw. That leaves 9
  // to 1 between colours 0 and 2, so colour 2 should come up in 2000 / 10 = 200 draws.
  Level().LC->itemGenConfig[static_cast<int>(Level().playerSkillLevel)] = {{{9, 0}, {0, 0}, {1, 0}, {50, 0}}};
  // A copy of the generator's state, which any draw from the shared generator would make differ.
  const RandomGenerator before = Random::Shared();
  std::array<int, MAX_COLORS> drawn{};
  for (int draw = 0; draw < 2000; ++draw) ++drawn[Engine().refill.GetColBasedOnItemGenConfig({3})];
  EXPECT_NEAR(drawn[2], 200, 50);
  EXPECT_EQ(drawn[0] + drawn[2], 2000);
  EXPECT_EQ(Random::Shared(), before);
}

TEST_F(Refill, TheMoodFollowsHowFarThePlayerIsBehind) {
  Start(LevelText("0/20", "ITEM3:100"));
  Level().goals.targetTypeCompletionScales = {{TargetType::ITEM3, 1}};
  // Of 100 to collect, 70 left with 10 moves is behind, 50 is on course, and 10 left with 18 moves
  // is far ahead. The last two rows are the first one again with a combo of 2 or with only 3 moves
  // left, and either is enough to give up the help.
  const struct {
    int movesLeft, goalLeft, combo;
    GenFrom mood;
  } cases[] = {{10, 70, 1, GenFrom::Specified},
               {10, 50, 1, GenFrom::ItemGenConfig},
               {18, 10, 1, GenFrom::MakeHard},
               {10, 70, 2, GenFrom::ItemGenConfig},
               {3, 70, 1, GenFrom::ItemGenConfig}};
  for (const auto& row : cases) {
    Level().Limit = row.movesLeft;
    Level().LC->targets[0].left = row.goalLeft;
    Level().combo = row.combo;
    // BeginRefill works the mood out from the fields above, so they have to be set before it is
    // called.
    Engine().difficulty.BeginRefill(true);
    EXPECT_EQ(Engine().difficulty.genFrom, row.mood) << row.movesLeft << " moves, " << row.goalLeft << " left";
  }
}

TEST_F(Refill, MakeEasyChancesFadeWithThePiecesThatAFallHasMade) {
  Start(LevelText("0/20", OUT_OF_REACH));
  DynamicDifficulty& difficulty = Engine().difficulty;
  // By default a cosine of 0.4 a piece: gone from the fifth piece to the twelfth, then back for large falls.
  const struct {
    int made;
    float percent;
  } cosine[] = {{0, 50}, {1, 46.05f}, {2, 34.84f}, {3, 18.12f}, {4, 0}, {11, 0}, {12, 4.37f}, {16, 49.66f}};
  // The values are 50 * cos(0.4 * made), with anything below zero cut to 0: one piece gives 50 *
  // 0.921 = 46.05, while the cosine for four is already negative.
  for (const auto& point : cosine)
    EXPECT_NEAR(difficulty.MakeEasyProbProcessDrop(50, point.made), point.percent, 0.01f);

  difficulty.makeEasyDropFunc = eMakeEasyProbDropFunc::Exponential;
  EXPECT_NEAR(difficulty.MakeEasyProbProcessDrop(50, 2), 50 / std::pow(3.f, 5.f), 1e-3f);
  difficulty.makeEasyDropFunc = eMakeEasyProbDropFunc::Sync;
  // Here the angle is 0.4 * 5 = 2 and the sine is divided by it, which gives about 22.7. For ten
  // pieces the sine of 4 is negative, so the chance is 0.
  EXPECT_NEAR(difficulty.MakeEasyProbProcessDrop(50, 5), 50 * std::sin(2.f) / 2, 1e-3f);
  EXPECT_EQ(difficulty.MakeEasyProbProcessDrop(50, 10), 0);
}

TEST_F(Refill, SeedingMakesOneShapeAMoveOfAnAllowedKind) {
  Start(LevelText("0/9", OUT_OF_REACH,
                  "autoPowGenProbMakeNeutral 100\nautoPowGenPerMove 1\nautoPowGenMaxTotalOnGrid 5\n"
                  "powupUniqueTypeMaxOnGrid RAINBOW:3\n"));
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) Vacate({{col, row}});
  }
  // The pieces have to be created by the planning before GenColorForNewItems can choose their
  // colours, and the seeding happens in that choice.
  Engine().fallPlanner.ComputeFallPaths();
  Engine().refill.GenColorForNewItems();
  EXPECT_EQ(Engine().refill.powupTypeToCountOnGrid[ItemsTypes::RAINBOW], 1);
  // The count alone would not show that the shape is really there, so a group of five is looked
  // for on the board too.
  EXPECT_TRUE(std::ranges::any_of(Engine().combineManager.GetCombine(true),
                                  [](const ItemList& group) { return group.size() == 5; }));
}

TEST_F(Refill, SeedingLeavesAPatternThatOneSwapCompletesAndCountsItOnTheBoard) {
  Start(LevelText(
      "0/9", OUT_OF_REACH,
      "autoPowPatternGenProbMakeNeutral 100\nautoPowPatternGenPerMove2 1,1,1,1,1\n"
      "autoPowPatternGenMaxTotalOnGrid2 5,5,5,5,5\npowupPatternUniqueTypeMaxOnGrid2 VERTICAL_STRIPPED:3,3,3,3,3\n"));
  PowerupSeeding& seeding = Engine().seeding;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) Vacate({{col, row}});
  }
  Engine().fallPlanner.ComputeFallPaths();
  Engine().refill.GenColorForNewItems();
  EXPECT_EQ(seeding.GetTotalPowerupPatternsOfTypeOnGrid(ItemsTypes::VERTICAL_STRIPPED), 1);
  EXPECT_EQ(seeding.GetTotalPowerupPatternsOnGrid(), 1);

  // Recounted from the board, the seeded pattern is there; no other kind was allowed, so none is counted.
  seeding.UpdatePowerupPatternCounts();
  // At least one, since colours that fell by chance may form further patterns of the same kind.
  EXPECT_GE(seeding.GetTotalPowerupPatternsOfTypeOnGrid(ItemsTypes::VERTICAL_STRIPPED), 1);
  EXPECT_EQ(seeding.GetTotalPowerupPatternsOnGrid(),
            seeding.GetTotalPowerupPatternsOfTypeOnGrid(ItemsTypes::VERTICAL_STRIPPED));
  // A kind without a limit in the level's text is not allowed at all.
  EXPECT_FALSE(seeding.IsPowerupPatternCountWithinLimit(ItemsTypes::EXPLOSIVE));
}

TEST_F(Refill, AGoalCountsAtTheLandingAndTheSurplusCountsNothing) {
  Start(LevelText("0/9", "ITEM1:2,ITEM6:900"));
  Match();
  // All three pieces are in the air while the goal still stands at 2, so nothing has been counted
  // on departure. The third landing must then leave it at 0 and not at -1.
  game->Until([] { return Level().nCollectiblesFlying == 3; });
  game->Run("expect goals.0.left 2\nsettle");
  EXPECT_EQ(Level().LC->targets[0].left, 0);
}

TEST_F(Refill, ASecondCascadeInOneMoveHitsTheSameCellsAgain) {
  Start(LevelText("0/9", OUT_OF_REACH));
  Match();
  Settle(*game);
  // A square keeps the number of the move that last hit it. If that were still the current move
  // after the cascade, a second one in the same move would pass the square over.
  for (const Ref<Square>& square : Level().GetSquaresArray()) EXPECT_NE(square->moveIDLastHit, Level().moveID);
}

}  // namespace
}  // namespace Quindle
