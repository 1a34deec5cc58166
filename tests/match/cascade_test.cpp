// What the board does between a swap and the next: where a match's powerup forms, how blasts spread, where thriving
// cells grow and where ingredients may enter, on the whole level.
#include "level/level_fixture.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

using enum ItemsTypes;

class Cascade : public LevelTest {
 protected:
  static MatchEngine& Engine() { return *Level().match; }
  // The cell must hold a piece, as the result is dereferenced unchecked.
  static Item& Piece(Coord at) { return *Engine().queries.ItemAt(at); }
  static int ThrivingCells() {
    return static_cast<int>(std::ranges::count_if(
        Level().GetSquaresArray(), [](const Ref<Square>& square) { return square->type == SquareTypes::THRIVING; }));
  }
};

TEST_F(Cascade, AMatchsPowerupFormsOnThePlayersPieceElseInTheMiddleAndKeepsAStrongerPendingKind) {
  // The pattern itself has no move; a striped piece in the corner gives it one.
  Start(PatternLevel{.pieces = {{{8, 8}, "1,0"}}}.Text());
  // A row of four in a colour that the pattern does not use.
  const Coord row[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  // Recolouring four neighbours lays the match straight onto the board, without a swap, so that
  // the dragged and switched pieces can be set freely below.
  for (const Coord at : row) Piece(at).SetColor(5);
  Item& elsewhere = Piece({5, 5});
  Item& farAway = Piece({6, 6});

  // The pending kind goes on the piece at (2,0), which is also where a row of four puts its
  // powerup when no swapped piece lies in it.
  const struct {
    const char* name;
    Item* dragged;
    Item* switched;
    ItemsTypes pending;
    Coord powerup;
    ItemsTypes made;
  } cases[] = {
      {"no swap", nullptr, nullptr, NONE, {2, 0}, VERTICAL_STRIPPED},
      {"dragged into the row", &Piece({0, 0}), nullptr, NONE, {0, 0}, VERTICAL_STRIPPED},
      {"the partner went into the row", &elsewhere, &Piece({1, 0}), NONE, {1, 0}, VERTICAL_STRIPPED},
      {"neither is in the row", &elsewhere, &farAway, NONE, {2, 0}, VERTICAL_STRIPPED},
      {"a rainbow is already pending", nullptr, nullptr, RAINBOW, {2, 0}, RAINBOW},
  };
  for (const auto& swap : cases) {
    SCOPED_TRACE(swap.name);
    // The search writes its result into the pieces, so what the last case left there has to be
    // cleared, or it would count as pending in this one.
    for (const Coord at : row) {
      Piece(at).nextType = NONE;
      Piece(at).pwrupFormationCoords = {-1, -1};
    }
    Piece({2, 0}).nextType = swap.pending;
    Level().lastDraggedItem = swap.dragged;
    Level().lastSwitchedItem = swap.switched;

    ASSERT_EQ(Engine().combineManager.GetCombine(false).size(), 1u);
    for (const Coord at : row) {
      // The row holds a single powerup. A pending RAINBOW stays as it is, although a row of four
      // by itself makes VERTICAL_STRIPPED.
      EXPECT_EQ(Piece(at).nextType, at == swap.powerup ? swap.made : NONE) << at.col;
      // Only a powerup that the match makes draws its pieces to it.
      EXPECT_EQ(Piece(at).pwrupFormationCoords,
                swap.pending == NONE ? glm::ivec2(swap.powerup.col, swap.powerup.row) : glm::ivec2(-1, -1));
    }
  }
}

TEST_F(Cascade, ASwapsMatchHoldsTheBoardUntilItIsStillThenPraisesAndHandsItBack) {
  Start(LevelText("0/20", OUT_OF_REACH));
  const auto praised = [] {
    return std::ranges::any_of(Level().objects.gratzWords, [](const Ref<Node>& word) { return word->ActiveSelf(); });
  };
  // No word may be showing yet, or the praise found at the end would prove nothing.
  ASSERT_FALSE(praised());
  // The level scene waits for deeper combos; by default one step is enough.
  Engine().cascade.gratzMinComboDepth = 1;
  Match();
  // The start has to be awaited first: the flag is also false before the pieces begin to fall, and
  // the wait for a still board would end at once.
  game->Until([] { return Level().bFallDownInProgress; }, "the cascade");
  // The swap's own match counted as the first step.
  EXPECT_GE(Level().combo, 1);
  EXPECT_TRUE(Level().dragBlocked);
  EXPECT_FALSE(Engine().ai.allowShowTip);

  game->Until([] { return !Level().bFallDownInProgress; }, "a still board");
  EXPECT_TRUE(praised());
  // The count goes back to 0 and dragging and hints are released together, so the next swap starts
  // afresh.
  EXPECT_EQ(Level().combo, 0);
  EXPECT_FALSE(Level().dragBlocked);
  EXPECT_TRUE(Engine().ai.allowShowTip);
  // The whole cascade costs one move, from 20 to 19.
  EXPECT_EQ(Level().Limit, 19);
}

// A scene may dress fewer praise clips than words; the word then shows in silence.
TEST_F(Cascade, APraiseWordWithoutItsClipStillShows) {
  Start(LevelText("0/20", OUT_OF_REACH));
  Level().objects.gratzWordsAudio.clear();
  Engine().cascade.gratzMinComboDepth = 1;
  Match();
  game->Until([] { return Level().bFallDownInProgress; }, "the cascade");
  game->Until([] { return !Level().bFallDownInProgress; }, "a still board");
  EXPECT_TRUE(
      std::ranges::any_of(Level().objects.gratzWords, [](const Ref<Node>& word) { return word->ActiveSelf(); }));
}

TEST_F(Cascade, AnExplosivesBlastSpreadsInAWaveWhileATntsPiecesGoAtOnceUnshaken) {
  for (const ItemsTypes kind : {EXPLOSIVE, TNT}) {
    SCOPED_TRACE(EnumName(kind));
    Start(PatternLevel{.pieces = {{{4, 4}, kind == EXPLOSIVE ? "3,0" : "7,0"}}}.Text());
    // The three neighbours lie 1, 2 and 3 columns from the powerup, and the blast reaches 2.
    const Ref<Item> near = &Piece({5, 4});
    const Ref<Item> far = &Piece({6, 4});
    const Ref<Item> outside = &Piece({7, 4});
    Item& powerup = Piece({4, 4});
    // The blast is set off directly, so that no swap or match adds effects of its own to the
    // pieces.
    kind == EXPLOSIVE ? Engine().detonations.DestroyExplosive(powerup) : Engine().detonations.DestroyTNT(powerup);

    EXPECT_TRUE(near->Destroying() && far->Destroying());
    EXPECT_FALSE(outside->Destroying());
    if (kind == EXPLOSIVE) {
      EXPECT_GT(near->blastDelay, 0);
      // The delay grows with distance: two columns away waits twice as long as one. A TNT has no
      // such delay and leaves no impulse.
      EXPECT_NEAR(far->blastDelay, 2 * near->blastDelay, 1e-4);
      EXPECT_EQ(far->blastImpulses.size(), 1u);
    } else {
      EXPECT_EQ(near->blastDelay + far->blastDelay, 0);
      EXPECT_TRUE(near->blastImpulses.empty() && far->blastImpulses.empty());
    }
    // The blast must play out before the next kind replaces the board.
    Settle(*game);
  }
}

TEST_F(Cascade, APowerupSurvivesTheStepThatMadeItAndGoesInTheNext) {
  Start(PatternLevel{.pieces = {{{4, 4}, "1,0"}}}.Text());
  Square& cell = *Level().GetSquare(4, 4);
  const Ref<Item> made = cell.item;
  // Stamping the piece with the current operation and combo makes it look freshly made by this
  // very step, and DestroyItem then leaves it alone.
  made->createdFromNextTypeAtPlayerOpId = Level().playerOpID;
  made->createdFromNextTypeAtCombo = Level().combo;
  made->DestroyItem({.showScore = true, .byPowerup = true});
  EXPECT_EQ(cell.item, made);
  EXPECT_FALSE(made->Destroying());

  // The operation stays the same; moving on by one combo step is enough to lift the protection.
  ++Level().combo;
  made->DestroyItem({.showScore = true, .byPowerup = true});
  EXPECT_NE(cell.item, made);
  // The raise was made by hand, so it is taken back before the level goes on counting by itself.
  --Level().combo;
  Settle(*game);
}

TEST_F(Cascade, AThrivingCellGrowsOnceAMoveOntoAPlainPieceUnlessOneWasDestroyed) {
  // The thriving cell at (4,4) has a striped piece above it and an ingredient on its left, neither
  // of which it may grow onto.
  Start(PatternLevel{
      .pieces = {{{4, 3}, "1,0"}, {{3, 4}, "5,0"}}, .cells = {{{4, 4}, "17"}}, .keys = "TARGETS THRIVING:1"}
            .Text());
  ThrivingSpread& thriving = Engine().thriving;
  // The rows run in order on one board and depend on each other: "again in that move" grows
  // nothing because the row before already used move 1.
  const struct {
    const char* name;
    int moveID;
    bool destroyedOne;
    int grown;
  } stills[] = {
      {"before the first move", 0, false, 0},    {"after it", 1, false, 1},      {"again in that move", 1, false, 0},
      {"a move that destroyed one", 2, true, 0}, {"the next move", 3, false, 1},
  };
  int cells = ThrivingCells();
  for (const auto& still : stills) {
    SCOPED_TRACE(still.name);
    Level().moveID = still.moveID;
    Level().thrivingBlockDestroyed = still.destroyedOne;
    // Called directly, as if the board had just come to rest, so no real moves are needed.
    thriving.OnBoardStill();
    EXPECT_EQ(ThrivingCells(), cells + still.grown);
    // The flag is cleared at each rest. Otherwise one destroyed cell would also hold back the
    // growth of move 3.
    EXPECT_FALSE(Level().thrivingBlockDestroyed);
    // Counted anew, because growth adds to what the earlier rows left.
    cells = ThrivingCells();
  }
  // The striped piece above and the ingredient on the left were passed over; the goal follows the cells.
  EXPECT_EQ(Level().GetSquare(4, 3)->type, SquareTypes::EMPTY);
  EXPECT_EQ(Level().GetSquare(3, 4)->type, SquareTypes::EMPTY);
  EXPECT_EQ(Level().GetTarget(TargetType::THRIVING)->left, cells);
}

TEST_F(Cascade, AnIngredientEntersOnlyInItsColumnsAndWhileTheGoalAndItsLimitWantMore) {
  Start(PatternLevel{.pieces = {{{4, 4}, "5,0"}, {{8, 8}, "1,0"}}, .keys = "TARGETS INGREDIENT1:3"}.Text());
  // One ingredient is already on the board and counts in each row. With 1 left it covers the goal,
  // and with 3 left it does so together with 2 in flight. A limit of 1 is filled by it and a limit
  // of 2 is not, while 0 sets no limit. An empty column list admits column 4.
  const struct {
    std::vector<int> columns;
    int col, left, limit, flying;
    bool allowed;
  } cases[] = {
      {{}, 4, 3, 0, 0, true}, {{}, 4, 1, 0, 0, false},  {{}, 4, 3, 0, 2, false}, {{}, 4, 3, 1, 0, false},
      {{}, 4, 3, 2, 0, true}, {{2}, 4, 3, 0, 0, false}, {{2}, 2, 3, 0, 0, true},
  };
  for (const auto& entry : cases) {
    Level().LC->ingredientCols = entry.columns;
    Level().nIngredientsFlying = entry.flying;
    const TargetData goal{.type = TargetType::INGREDIENT1, .count = 3, .iMisc1 = entry.limit, .left = entry.left};
    EXPECT_EQ(Engine().refill.CanGenerateIngredientAtCol(goal, entry.col), entry.allowed)
        << "column " << entry.col << ", " << entry.left << " left, limit " << entry.limit << ", " << entry.flying
        << " flying";
  }
  // Nothing is really in flight, so the count is put back.
  Level().nIngredientsFlying = 0;
}

}  // namespace
}  // namespace Quindle
