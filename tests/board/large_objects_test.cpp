// Large obstacles, hidden objects and generators in the running game.

#include "board/generators/item_generator.h"
#include "board/generators/item_generator_manager.h"
#include "board/obstacles/large_obstacle.h"
#include "level/level_fixture.h"
#include "platform/data/files.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

// The object stands at 0,1, under the top row's first cells.
class LargeObjects : public LevelTest {
 protected:
  // Differs from the colours that the coloured obstacles below react to, and from the 4 that Load
  // puts between the matching pieces.
  static constexpr int ANY_OTHER_COLOR = 5;

  void SetUp() override { Launch(std::nullopt); }

  // A striped piece lies ready at 8,1.
  void Load(const std::string& keys, int matchColor = ANY_OTHER_COLOR, PatternLevel level = {}) {
    // The top row becomes m m 4 m 4, and the swipe from 3,0 to 2,0 turns it into m m m 4 4. So
    // matchColor must not be 4, or the row would match before the swipe. Pieces that the caller
    // put on these cells are overwritten.
    for (const Coord at : {Coord{0, 0}, Coord{1, 0}, Coord{3, 0}}) level.pieces[at] = "0," + std::to_string(matchColor);
    level.pieces[{2, 0}] = level.pieces[{4, 0}] = "0,4";
    level.pieces[{8, 1}] = "2,0";
    // With no refills, no chance match adds a hit.
    level.keys = keys + "\nItem Gen Cols 8";
    // Replaces the text of level 2 and jumps into it, so each call starts a new game on a new
    // board and may be repeated within a test.
    Resources::Override("Levels/2", level.Text());
    JumpIntoLevel(*game);
  }

  // Three in the top row, beside two cells of a wide object.
  void MatchAbove() { game->Run("swipe 3,0 2,0\nsettle"); }
  // Through two cells of a wide object.
  void FireStripes() { game->Run("tap 8,1\ntap 8,1\nsettle"); }

  static Square& Cell(int col, int row) { return *Level().GetSquare(col, row); }
  // Looks at the first goal, so the level must name one under TARGETS; `at` throws if there is
  // none.
  static int Left() { return Level().goals.Left(Level().LC->targets.at(0)); }
  // Gives 0 both for an obstacle that is gone and for one that was not created, so tests that
  // expect 0 look at the cell or the goal as well.
  static int Layers() {
    const LargeObstacle* obstacle = Level().largeObstacleManager.At(Cell(0, 1));
    return obstacle ? obstacle->LayersLeft() : 0;
  }
  // Likewise 0 if no generator stands there.
  static int StagesLeft() {
    const ItemGenerator* generator = Level().itemGeneratorManager.GetItemGeneratorAt(0, 1);
    return generator ? generator->igInst->StagesLeftToCollect() : 0;
  }
};

TEST_F(LargeObjects, EachObstacleTakesItsOwnHits) {
  // Not a colour but a mark in the `hit` column for the shot from 8,1.
  constexpr int STRIPES = -1;
  // The layers in an entry count from 0: "2,2,3,1" has four, as the wrong colour shows. The right
  // colour takes 2, one for each cell it touches, while "5,5,3" loses 1 to a match. Layered kinds
  // pay the goal by layer, but LO_MULTISTAGE pays once, at the end: "1,1,3" has 2 left and has
  // paid nothing.
  const struct {
    const char* entry;
    const char* goal;
    int hit;
    int layersLeft;
    int collected;
  } cases[] = {
      {"0,0,5", "LO_MULTILAYER", 5, 4, 2},
      {"0,0,1", "LO_MULTILAYER", 5, 0, 2},
      {"1,1,3", "LO_MULTISTAGE", 5, 2, 0},
      {"1,1,2", "LO_MULTISTAGE", 5, 0, 1},
      {"2,2,3,1", "LO_COLORCHANGING", 1, 2, 2},
      {"2,2,3,1", "LO_COLORCHANGING", 5, 4, 0},
      {"3,3,3", "LO_MULTILAYER_PWRUP", 5, 4, 0},
      {"3,3,3", "LO_MULTILAYER_PWRUP", STRIPES, 2, 2},
      {"4,4,4", "LO_MULTISTAGE_PINATA", 5, 4, 0},
      {"5,5,3", "LO_MULTILAYER_COLORED", 1, 3, 1},
      {"5,5,3", "LO_MULTILAYER_COLORED", 5, 4, 0},
      {"6,6,2", "LO_MULTISTAGE_HIDDEN", 5, 0, 1},
      {"7,7,3", "LO_MULTILAYER_COLORED_V2", 0, 3, 1},
      {"7,7,3", "LO_MULTILAYER_COLORED_V2", 1, 4, 0},
      {"8,8,3", "LO_MULTISTAGE_COLORED", 0, 3, 0},
      {"8,8,3", "LO_MULTISTAGE_COLORED", 1, 4, 0},
      {"8,8,3", "LO_MULTISTAGE_COLORED", STRIPES, 2, 0},
  };
  for (const auto& [entry, goal, hit, layersLeft, collected] : cases) {
    SCOPED_TRACE(fmt::format("{} hit by {}", entry, hit));
    // For the shot, the top row still gets a colour that no case asks for.
    Load(fmt::format("TARGETS {}:9\nLarge Obstacles |[0,1,{}]", goal, entry), hit == STRIPES ? ANY_OTHER_COLOR : hit);
    hit == STRIPES ? FireStripes() : MatchAbove();
    EXPECT_EQ(Layers(), layersLeft);
    EXPECT_EQ(Left(), 9 - collected);
    // The cells open when the last layer goes, and not before.
    EXPECT_EQ(Cell(0, 1).CanGoInto(), layersLeft == 0);
  }
}

TEST_F(LargeObjects, OnlyTheDealtBushesHoldAPrize) {
  // hiddenAt counts from 0, so the prize lies in the second bush, at 4,7. The match destroys the
  // first one, and the goal stays at 9.
  Load("TARGETS LO_MULTISTAGE_HIDDEN:9\nLarge Obstacles hidden=1,hiddenAt=[1]|[0,1,6,6,2] [4,7,6,6,2]");
  EXPECT_FLOAT_EQ(Level().largeObstacleManager.GetPartialCompletion(TargetType::LO_MULTISTAGE_HIDDEN), 0.125f);
  MatchAbove();
  EXPECT_EQ(Layers(), 0);
  EXPECT_EQ(Left(), 9);
}

TEST_F(LargeObjects, SandUnderAnObstacleNeverOpensItsCell) {
  // Both cells that the shot crosses have a block under the obstacle. The obstacle has layers left
  // after it, so the cells must stay closed and no piece may drop into them, whatever happens to
  // the blocks.
  Load("Large Obstacles |[0,1,0,0,5]", ANY_OTHER_COLOR, {.cells = {{{0, 1}, "20"}, {{1, 1}, "20"}}});
  FireStripes();
  EXPECT_FALSE(Cell(0, 1).CanGoInto());
  EXPECT_FALSE(Cell(1, 1).item);
}

TEST_F(LargeObjects, AHiddenObjectIsFoundWithItsLastLayer) {
  Load("TARGETS HIDDEN_OBJECT:9\nHidden Objects [0,0,1] [2,0,0]", ANY_OTHER_COLOR,
       {.cells = {{{0, 0}, "20"}, {{1, 0}, "20"}, {{2, 0}, "20"}, {{2, 1}, "20"}}});
  const auto completion = [] { return Level().hiddenObjectManager.GetPartialCompletion(TargetType::HIDDEN_OBJECT); };
  EXPECT_FLOAT_EQ(completion(), 0.25f) << "two objects under two layers each";
  // The match clears 0,0, 1,0 and 2,0. That uncovers the first object whole, but the second also
  // lies under 2,1.
  MatchAbove();
  EXPECT_EQ(Left(), 8);
  // The shot goes along row 1 and clears 2,1, the last cover of the second object.
  FireStripes();
  EXPECT_EQ(Left(), 7);
  EXPECT_EQ(completion(), 0);
  EXPECT_FALSE(Level().hiddenObjectManager.HasHiddenObjectBelow(Cell(2, 1)));
}

TEST_F(LargeObjects, AGeneratorAdvancesOneStageHoweverManyCellsAreHit) {
  Load("Item Generators |[0,1,1,0,2]");
  EXPECT_FLOAT_EQ(Level().itemGeneratorManager.GetPartialCompletion(TargetType::PWR_VERTICAL_STRIPPED), 0.0625f)
      << "three stages and the one layer of its item";
  EXPECT_EQ(Level().itemGeneratorManager.GetPartialCompletion(TargetType::PWR_EXPLOSIVE), 0);
  // Two cells of the object lie beside the match, yet 3 stages go down to 2 and not to 1.
  MatchAbove();
  EXPECT_EQ(StagesLeft(), 2);
  FireStripes();
  EXPECT_EQ(Count(ItemsTypes::VERTICAL_STRIPPED), 1) << "a powerup makes it dispense at once";
  // Dispensing starts the next round, with all three stages to go.
  EXPECT_EQ(StagesLeft(), 3);
}

TEST_F(LargeObjects, AGeneratorCountsACellOncePerStepUntilABoosterClearsItsMarks) {
  Load("Item Generators |[0,1,1,0,2]");
  ItemGeneratorManager& generators = Level().itemGeneratorManager;
  // Waits out the pass and then the stage's clip. Without that, the second hit could be refused
  // because the generator is busy, and the test would say nothing about the marks.
  const auto hit = [&] {
    generators.OnSquareHit(Cell(1, 2), false, -1);
    game->Until([&] { return generators.IsProcessingFullyCompleted(); }, "the pass");
    game->Wait(0.5);
  };
  hit();
  EXPECT_EQ(StagesLeft(), 2);
  hit();
  EXPECT_EQ(StagesLeft(), 2) << "the same cell in the same step";
  // No move is made between the hits, so the step stays the same and this call alone makes the
  // cell count again.
  generators.OnBoosterUsed();
  hit();
  EXPECT_EQ(StagesLeft(), 1);
}

TEST_F(LargeObjects, ATapOnAWideObjectFindsTheCellUnderThePointer) {
  Load("Item Generators |[0,1,1,0,0] [4,4,0,0]\nLarge Obstacles |[2,4,0,0,5]");
  // GetSqHit takes the cell that owns the collider and may replace it with the one under the
  // pointer, so `sq` is both what goes in and what comes out.
  const auto tapped = [](const auto& manager, Square& onto, const Square& under) {
    Ref<Square> sq = &onto;
    manager.GetSqHit(Camera::WorldToScreen(under.Position()), sq);
    return sq.Get();
  };
  EXPECT_EQ(tapped(Level().itemGeneratorManager, Cell(0, 1), Cell(1, 2)), &Cell(1, 2));
  // The pointer lies outside this object, and the cell passed in comes back unchanged.
  EXPECT_EQ(tapped(Level().itemGeneratorManager, Cell(4, 4), Cell(5, 5)), &Cell(4, 4)) << "one cell wide";
  EXPECT_EQ(tapped(Level().largeObstacleManager, Cell(2, 4), Cell(3, 5)), &Cell(3, 5));
}

TEST_F(LargeObjects, TheBunnyStaysDownUntilTheFirstMove) {
  Load("TARGETS DC_02:9\nItem Generators |[0,1,3,0,1]");
  // Pieces coming to rest would bring it up, but before the first move this must change nothing: 2
  // stages stay 2.
  Level().itemGeneratorManager.OnFallComplete();
  EXPECT_EQ(StagesLeft(), 2);
  MatchAbove();
  EXPECT_EQ(StagesLeft(), 1);
}

TEST_F(LargeObjects, TheStrongboxAnswersOnlyPowerupsAndGoesWhenEmpty) {
  Load("Item Generators |[0,1,2,0,0]");
  // A plain match leaves its single stage as it was. The three shots after it give 2, 1 and 0, and
  // 0 means that the box is gone.
  MatchAbove();
  EXPECT_EQ(StagesLeft(), 1);
  for (int hit = 0; hit < 3; ++hit) {
    if (hit > 0) {
      // The last shot used up the striped piece, so the piece now lying at 8,1 is made into one.
      // Something must lie there, which is why the board is settled first.
      Cell(8, 1).item->nextType = ItemsTypes::HORIZONTAL_STRIPPED;
      Cell(8, 1).item->ChangeType(false, false);
    }
    Settle(*game);
    FireStripes();
    EXPECT_EQ(StagesLeft(), 2 - hit);
  }
  EXPECT_TRUE(Cell(0, 1).CanGoInto());
}

TEST_F(LargeObjects, AGeneratorServesItsGoalAndGoesOnceThatIsMet) {
  // The second goal, 900 pieces, is far out of reach and keeps the level running after the first
  // one is met.
  Load("TARGETS DC_01:2,ITEM1:900\nItem Generators |[0,1,0,0]");
  MatchAbove();
  EXPECT_EQ(Left(), 1);
  FireStripes();
  EXPECT_EQ(Left(), 0);
  EXPECT_TRUE(Cell(0, 1).CanGoInto());
}

TEST_F(LargeObjects, ALetterThatNoGoalWantsFallsOffAndTheMailboxStays) {
  Load("Item Generators |[0,1,0,0]");
  // No settle here: the letter has to be seen while it flies.
  game->Run("swipe 3,0 2,0");
  game->Until([] { return Level().itemGeneratorManager.IsProcessing(); }, "the hit");
  game->Wait(0.6);
  EXPECT_EQ(StagesLeft(), 1) << "ready for the next round";
  const auto flung = [] { return Node::FindAll<FlungBody>().size(); };
  EXPECT_EQ(flung(), 1u);
  Settle(*game);
  // Time for the letter to leave the screen and be removed; otherwise flung bodies would pile up.
  game->Wait(2);
  EXPECT_EQ(flung(), 0u);
  EXPECT_FALSE(Cell(0, 1).CanGoInto());
  FireStripes();
  EXPECT_EQ(StagesLeft(), 1);
  EXPECT_FALSE(Cell(0, 1).CanGoInto());
}

TEST_F(LargeObjects, TheBunnyGivesItsCarrotOnlyWhileItIsUp) {
  Load("TARGETS DC_02:9\nItem Generators |[0,1,3,0,1]");
  MatchAbove();
  EXPECT_EQ(Left(), 9);
  // The taps of FireStripes without the settle, so that the carrot can be caught on its way.
  game->Run("tap 8,1\ntap 8,1");
  // It is pulled up where it stood, and counts once it is gone.
  game->Until(
      [] {
        return std::ranges::any_of(Node::FindAll<SpriteRenderer>(),
                                   [](const auto& picture) { return picture->GetNode().Name() == "Carrot"; });
      },
      "the carrot");
  // The goal still says 9 while the carrot is in sight and falls to 8 after it has gone. Counting
  // it on the hit would fail here.
  EXPECT_EQ(Left(), 9);
  Settle(*game);
  EXPECT_EQ(Left(), 8);
}

TEST_F(LargeObjects, AGeneratorWhoseGoalIsMetElsewhereFreesItsCells) {
  Load("TARGETS PWR_EXPLOSIVE:1,ITEM1:900\nItem Generators |[0,1,2,0,0]");
  EXPECT_TRUE(Level().itemGeneratorManager.HasItemGenerator(Cell(1, 2)));
  // Meets the goal behind the generator's back; the call after it, with the index of that goal,
  // lets the manager notice.
  Level().LC->targets.at(0).left = 0;
  Level().itemGeneratorManager.OnItemCollected(0);
  Settle(*game);
  EXPECT_FALSE(Level().itemGeneratorManager.HasItemGenerator(Cell(1, 2)));
  EXPECT_TRUE(Cell(0, 1).CanGoInto());
  // The freed cells are filled by falling pieces, so they are open in fact and not just in name.
  EXPECT_TRUE(Cell(1, 2).item);
}

TEST_F(LargeObjects, AGeneratorWithNoPieceToReplaceLeavesTheBoardPlayable) {
  PatternLevel biscuits;
  // Fills the 9 by 9 board, cell 10 being 1,1. Load then puts plain pieces into the top row and
  // the striped one at 8,1.
  for (int cell = 0; cell < 81; ++cell) biscuits.pieces[{cell % 9, cell / 9}] = "10,1";
  Load("Item Generators |[0,1,1,0,0]\nSpecial Item Config [SingleStagePwup:100-0-0-1-0-0-]", ANY_OTHER_COLOR, biscuits);
  // The top row's plain pieces would do for it.
  for (const int col : {0, 1, 2, 3, 4}) {
    Cell(col, 0).item->nextType = ItemsTypes::VERTICAL_STRIPPED;
    Cell(col, 0).item->ChangeType(false, false);
  }
  Settle(*game);
  FireStripes();
  EXPECT_EQ(StagesLeft(), 3);
  // A delivery still waiting for a place would hold up the board, so it must be given up.
  EXPECT_FALSE(Level().itemGeneratorManager.GetItemGeneratorAt(0, 1)->igInst->IsPlaceOnBoardInProgress());
  // Two moves are spent, the shot and this swipe. The limit starts at 20, since one move leaves 19
  // in another test here.
  game->Run("swipe 0,0 1,0\nsettle\nexpect limit 18");
}

TEST_F(LargeObjects, ALevelWonWhileAGeneratorDeliversGetsToItsReward) {
  // The match is of colour 5, which is what ITEM6 counts, so the move that hits the generator also
  // wins the level. Its delivery must not hold up the win.
  Load("TARGETS ITEM6:3\nItem Generators |[0,1,1,0,0]");
  MatchAbove();
  Await(GameState::Win);
}

TEST_F(LargeObjects, LeavingInTheMiddleOfAHitLeavesTheNextLevelPlayable) {
  for (const char* keys : {"Item Generators |[0,1,1,0,0]", "Large Obstacles |[0,1,0,0,1]"}) {
    Load(keys);
    game->Run("swipe 3,0 2,0");
    game->Until(
        [] { return Level().itemGeneratorManager.IsProcessing() || Level().largeObstacleManager.IsProcessing(); });
    // Long enough to be in the middle of the hit, with clips and steps under way, when the next
    // level replaces this one.
    game->Wait(0.3);
    Load("");
    MatchAbove();
    // Exactly one move is spent: neither the old level's swipe nor its unfinished hit counts in
    // the new one.
    game->Run("expect limit 19");
  }
}

TEST_F(LargeObjects, ABadEntryIsLoggedAndThoseBeforeItStand) {
  game->ExpectError(" format: ");
  // In each line the first entry is good and the second is not: a kind that does not exist, a last
  // number too high for its kind, or a place off the board.
  const char* lines[] = {"Large Obstacles |[0,1,0,0,5] [4,4,9,0,0]", "Large Obstacles |[0,1,0,0,5] [4,4,0,0,6]",
                         "Large Obstacles |[0,1,0,0,5] [9,4,0,0,0]", "Item Generators |[0,1,1,0] [4,4,5,0]",
                         "Item Generators |[0,1,1,0] [4,4,1,0,3]",   "Item Generators |[0,1,1,0] [4,-1,1,0]"};
  for (const char* line : lines) {
    Load(line);
    // The good entry closes its cell, and the bad one leaves 4,4 as it was.
    EXPECT_FALSE(Cell(0, 1).CanGoInto()) << line;
    EXPECT_TRUE(Cell(4, 4).CanGoInto()) << line;
  }
  Load("Hidden Objects [0,0,5]");
  // Overhanging the board is no fault.
  Load("Large Obstacles |[8,8,0,0,5]\nItem Generators |[8,0,4,0]\nHidden Objects [7,7,3]");
  // One error for each line of the table and one for the hidden object. The overhanging entries
  // add none.
  EXPECT_EQ(game->ExpectedErrors().size(), std::size(lines) + 1);
}

TEST_F(LargeObjects, EveryKindTogetherKeepsPiecesAndCellsInStep) {
  for (const char* file : {"large_obstacles", "generators"}) {
    // The path is relative, so the tests have to run from the directory that contains `tests`;
    // `value` throws if the file cannot be read.
    Resources::Override("Levels/2", ReadWholeFile(fmt::format("tests/board/levels/{}.txt", file)).value());
    JumpIntoLevel(*game);
    // Stops early if the level is won or lost, since no move can be made then.
    for (int move = 0; move < 8 && !IsLevelOver(); ++move) {
      PlayLevel(*game, move, 1);
      // Checked after each move: a piece and its cell must point at each other, and the cell must
      // be open. A piece left inside an obstacle, or two pieces that claim one cell, would show up
      // here.
      for (const Ref<Item>& piece : Level().GameField->GetAllInChildren<Item>()) {
        ASSERT_EQ(piece->square->item, piece) << file;
        ASSERT_TRUE(piece->square->CanGoInto()) << file;
      }
    }
  }
}

}  // namespace
}  // namespace Quindle
