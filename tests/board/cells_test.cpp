#include "board/board_fixture.h"
#include "platform/scene/physics.h"

namespace Quindle {
namespace {

using Cells = BoardTest;

// The sprites under a cell whose names begin so, as sorted "rest@degrees".
std::string Pictures(const Square& cell, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& renderer : cell.GetNode().GetAllInChildren<SpriteRenderer>()) {
    const std::string_view name = renderer->sprite.Name();
    // Sprites that are switched off do not count, so the result is what can be seen on the cell.
    if (!name.starts_with(prefix) || !renderer->ActiveAndEnabled()) continue;
    // Brings a rotation into 0 to 359 after rounding: -90 becomes 270, and 360 becomes 0.
    const long degrees = (std::lround(renderer->GetNode().Rotation()) + 360) % 360;
    names.push_back(fmt::format("{}@{}", name.substr(prefix.size()), degrees));
  }
  // Makes the result independent of the order of the child nodes. The order is that of text, so
  // "convex@180" stands before "convex@90".
  std::ranges::sort(names);
  return Join(names, " ");
}

TEST_F(Cells, AreBuiltFromTheirCodes) {
  Load("24 50 132 44/16 17 00 149", "0 1 2 3/0 0 0 0");
  EXPECT_EQ(Cell(0, 0).type, SquareTypes::SOLIDBLOCK);
  EXPECT_EQ(Cell(0, 0).block.size(), 6u);
  EXPECT_EQ(Pictures(Cell(1, 0), "board/obstacles/"), "block_1@0");
  EXPECT_EQ(Pictures(Cell(2, 0), "board/obstacles/"), "wire_2@0");
  EXPECT_EQ(Cell(3, 0).type, SquareTypes::EMPTY);
  EXPECT_EQ(Cell(3, 1).block.size(), 5u);
  EXPECT_EQ(board->GetTotalPlayableSquares(), 6);
  // A piece was asked for in all eight cells, but the solid block and the whole second row hold
  // none.
  EXPECT_EQ(Colors(), ". 1 2 3/. . . .");
  // A tap finds a piece before its block layer, and a wire before its piece.
  EXPECT_TRUE(BoxCollider::OverlapPoint(Cell(1, 0).Position())->GetNode().Get<Item>());
  // What is hit here is some child of the cell, so the cell is looked up among its parents.
  EXPECT_EQ(BoxCollider::OverlapPoint(Cell(2, 0).Position())->GetNode().GetInParents<Square>(), &Cell(2, 0));
  EXPECT_EQ(BoxCollider::OverlapPoint(Cell(1, 1).Position())->GetNode().GetInParents<Square>(), &Cell(1, 1));
}

TEST_F(Cells, TheOutlineFollowsThePlayableShape) {
  // Three cells in an L; the fourth, at 1,1, is not part of the board.
  Load("10 10/10 00");
  EXPECT_EQ(Pictures(Cell(0, 0), "board/cells/border_"), "convex@0 straight@0");
  EXPECT_EQ(Pictures(Cell(1, 0), "board/cells/border_"), "convex@180 convex@270");
  EXPECT_EQ(Pictures(Cell(0, 1), "board/cells/border_"), "convex@180 convex@90 straight@90");
  // The inner corner of the L is drawn by the missing cell, so that cell needs sprites too.
  EXPECT_EQ(Pictures(Cell(1, 1), "board/cells/border_"), "concave@180");
}

TEST_F(Cells, FoamIsRetiledAsItBreaksAndSpreads) {
  const auto tiles = [&](int col, int row) { return Pictures(Cell(col, row), "board/regions/foam_"); };
  // Foam on three cells around an open one at 1,1, which holds a piece of colour 1 and draws the
  // inner corner.
  Load("17 17/17 10", "/. 1");
  EXPECT_EQ(tiles(0, 0), "center@180 convex@0 straight@0 straight@90");
  EXPECT_EQ(tiles(1, 1), "concave@0");

  Cell(0, 0).DestroyBlock({});
  Frames(1);
  EXPECT_TRUE(board->thrivingBlockDestroyed);
  EXPECT_EQ(tiles(0, 0), "");
  // Cells 0,1 and 1,0 now touch by a corner alone: 0,1 is rounded on all four sides, and a
  // connector bridges the gap.
  EXPECT_EQ(tiles(0, 1), "connector@270 convex@0 convex@180 convex@270 convex@90");

  // Kept to see that the foam destroys the piece it grows over: the reference turns empty once the
  // piece is gone.
  const Ref<Item> buried = Piece(1, 1);
  board->CreateObstacles(nullptr, Cell(1, 1), SquareTypes::THRIVING);
  Frames(1);
  EXPECT_FALSE(buried);
  // The shape is the first one turned round: the gap is now at 0,0, and so is the inner corner.
  EXPECT_EQ(tiles(0, 0), "concave@180");
  EXPECT_EQ(Cell(1, 1).block.size(), 1u);
}

TEST_F(Cells, LoseOneLayerPerMoveAndCombo) {
  Load("50 142 20/130 16 10");
  board->TargetBlocks = 3;
  Cell(0, 0).DestroyBlock({.bDestroyNeighbours = true});
  // A second hit in the same move and combo takes nothing, so the block goes down one picture,
  // from block_1 to block_0, and not two.
  Cell(0, 0).DestroyBlock({.bDestroyNeighbours = true});
  // The prefix is the whole name of the sprite, so only the rotation is left of it.
  EXPECT_EQ(Pictures(Cell(0, 0), "board/obstacles/block_0"), "@0");
  EXPECT_EQ(Cell(1, 0).block.size(), 2u);
  EXPECT_EQ(Cell(0, 1).block.size(), 1u) << "a wire does not feel its neighbours";
  EXPECT_EQ(board->score, 200);

  // The shovel lets the cell be hit once more although the combo has not changed.
  Cell(0, 0).OnShovelApply();
  Cell(0, 0).DestroyBlock({.bDestroyNeighbours = true});
  EXPECT_EQ(Cell(0, 0).type, SquareTypes::EMPTY);
  EXPECT_EQ(board->TargetBlocks, 1);
  // A new combo lets 1,0 lose a layer again; without this step the hit below would be refused like
  // the second one above.
  ++board->combo;
  Cell(1, 0).DestroyBlock({});
  Cell(1, 1).DestroyBlock({.byPowerup = true});
  EXPECT_EQ(Cell(1, 0).type, SquareTypes::EMPTY);
  EXPECT_EQ(Cell(1, 1).type, SquareTypes::UNDESTROYABLE);

  // The type is set by hand to that of a generator, while the block of code 20 still lies on the
  // cell.
  Cell(2, 0).type = SquareTypes::ItemGen_03;
  Cell(2, 0).DestroyBlock({});
  EXPECT_TRUE(Cell(2, 0).block.empty());
  EXPECT_EQ(Cell(2, 0).type, SquareTypes::ItemGen_03) << "what stands on the cell still does";
  EXPECT_FALSE(board->GetSqDestroyEffectData(SquareTypes::SOLIDBLOCK)->GetEffectParams(5, 0).effPrefab);
}

TEST_F(Cells, ABlastTakesTimeToArrive) {
  Load("10 10 20");
  board->blastData = {{.type = eBlastType::TNT, .speed = 12, .blastDislodgeWait = 0.1f}};
  Cell(2, 0).DestroyBlock({.blastSq = Cell(0, 0), .blastType = eBlastType::TNT});
  // The blast starts two cells away and must arrive between 0.27 s and 0.34 s. Until then the
  // block stands and the board reports unfinished work. Other values for the speed or the wait
  // need other times here.
  RunFor(0.27);
  EXPECT_FALSE(board->IsAllDestoyFinished());
  EXPECT_EQ(Cell(2, 0).type, SquareTypes::BLOCK);
  RunFor(0.07);
  EXPECT_TRUE(board->IsAllDestoyFinished());
  EXPECT_EQ(Cell(2, 0).type, SquareTypes::EMPTY);
}

TEST_F(Cells, APieceFallsWhereNothingElseCan) {
  const auto walls = [](std::string_view list) {
    return fmt::format("TotalPartitionSets 1\nPartitionSet 0 0 | {}", list);
  };
  // Code 14 under the piece blocks the straight way and sends it aside, left first and then right:
  // "0 2". A side is closed if a piece that can fall stands above it, as in "2 2". Code 13 above
  // leaves the side open, since nothing falls out of it, hence "0 0".
  const struct {
    const char* cells;
    const char* pieces;
    std::string header;
    const char* falls;  // two falls in a row out of cell 1,0
  } CASES[] = {
      {"10 10 10/10 10 10", ". 0", "", "1 1"},
      {"10 13 10/10 10 10", ". 0", "", "- -"},
      {"10 10 10/10 14 10", ". 0", "", "0 2"},
      {"10 10 10/10 14 10", "1 0", "", "2 2"},
      {"13 10 10/10 14 10", "1 0 1", "", "0 0"},
      {"10 10 10/10 10 10", ". 0", walls("[(1,0)-(1,1)] [(2,0)-(2,1)]"), "0 0"},
      {"10 10 10/10 14 16", ". 0", walls("[(0,1)-(1,1)]"), "0 0"},
      {"10 10 10/10 14 16", ". 0", walls("[(0,0)-(1,0)]"), "- -"},
  };
  for (const auto& [cells, pieces, header, expected] : CASES) {
    Load(cells, pieces, header);
    // Asks for the target without moving the piece, so a second call differs from the first just
    // in the side whose turn it is.
    const auto fall = [&] {
      const Ref<Square> target = Cell(1, 0).CheckIfCanFall();
      return target ? std::to_string(target->col) : "-";
    };
    // Needs a statement of its own: C++ does not fix which operand of + is evaluated first, and
    // the order of the two falls is what is tested.
    const std::string first = fall();
    EXPECT_EQ(first + " " + fall(), expected) << cells << " " << header;
  }
}

TEST_F(Cells, ACellKnowsWhatStopsPiecesComingFromAbove) {
  // The whole column counts, not just the next cell: a 14 or a partition two cells up stops the
  // pieces, and so does a 13 in the cell itself. A missing cell at the top does not.
  const struct {
    const char* cells;
    const char* header;
    bool stopped;  // for cell 0,2
  } CASES[] = {
      {"10/10/10", "", false}, {"00/10/10", "", false},
      {"14/10/10", "", true},  {"10/13/10", "", true},
      {"10/10/13", "", true},  {"10/10/10", "TotalPartitionSets 1\nPartitionSet 0 0 | [(0,0)-(0,1)]", true},
  };
  for (const auto& [cells, header, stopped] : CASES) {
    Load(cells, "", header);
    EXPECT_EQ(Cell(0, 2).HasSolidOrPartitionAbove(), stopped) << cells << " " << header;
  }
}

TEST_F(Cells, FillingIsTracedThroughPortalsAndEndsOnARing) {
  Load("10 10/10 10", "0", "Portals [(0,1)-(1,0)]");
  // Joins the exit to the entrance by hand, so that the way up from 1,0 leads on to 0,1.
  Cell(1, 0).portalOut = Cell(0, 1).portalIn;
  // The search goes from 1,1 up to 1,0, through the portal to 0,1, and up to the piece at 0,0.
  EXPECT_TRUE(Square::FallPossibleFromAboveSq(Cell(1, 1)));
  // The order matters: the piece falls from 0,0 to 0,1 first and can then go through the portal to
  // 1,0.
  EXPECT_TRUE(Cell(0, 0).FallOut() && Cell(0, 1).FallOut());
  EXPECT_EQ(Colors(), ". 0/. .");

  Load("10/10", "", "Portals [(0,1)-(0,0)]");
  Cell(0, 0).portalOut = Cell(0, 1).portalIn;
  // The way up from 0,1 comes back to 0,1 through the portal. With no piece on the ring the search
  // has to notice this and answer no.
  EXPECT_FALSE(Square::FallPossibleFromAboveSq(Cell(0, 1)));
}

TEST_F(Cells, GatherTheFirstShapeThatIsLongEnough) {
  // The middle cell is asked. A plus of five gives 3, one line and not both. A line through the
  // cell goes before a square, which gives 4, and an L of three gives nothing.
  const std::pair<const char*, size_t> CASES[] = {
      {"1 0 2/1 0 2/2 0 1", 3},   {"1 0 2/1 0 0/2 3 1", 0}, {"0 0 2/0 0 1/2 3 1", 4}, {"1 0 2/0 0 0/2 0 1", 3},
      {"1 2 3/0 0 1,0/2 3 1", 0}, {"1 2 3/0 . 0/2 3 1", 0}, {"0 0 2/0 0 0/2 3 1", 3}, {"0 0 1/0 0 1/0 3 1", 4},
  };
  for (const auto& [pieces, count] : CASES) {
    Load("10 10 10/10 10 10/10 10 10", pieces);
    EXPECT_EQ(Cell(1, 1).FindMatchesAround().size(), count) << pieces;
  }
  // The last board is still loaded, with a line and a square through 0,0. Both need the piece at
  // 0,1, and one that is being destroyed no longer counts.
  Piece(0, 1).SetDestroying(true);
  EXPECT_TRUE(Cell(0, 0).FindMatchesAround().empty());
}

}  // namespace
}  // namespace Quindle
