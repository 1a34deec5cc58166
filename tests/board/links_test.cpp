#include "board/board_fixture.h"

namespace Quindle {
namespace {

class Links : public BoardTest {
 protected:
  void Move() {
    board->conveyorManager.OnMove();
    board->StartRoutine(board->conveyorManager.StepConveyors());
  }
};

TEST_F(Links, ALoopTurnsAfterItsMoves) {
  Load("10 10/10 10", "0 1/2 .", "TotalConveyors 1\nConveyor 0 2, .5 | [0,0] [0,1] [1,1] [1,0]");
  const ConveyorPart& first = *board->conveyorManager.GetPart(0, 0);
  EXPECT_EQ(EnumName(first.fromPrev) + EnumName(first.toNext), "LeftDown");
  Move();
  EXPECT_EQ(Colors(), "0 1/2 .");
  Move();
  EXPECT_EQ(Colors(), "1 ./0 2");
  RunFor(0.45);
  EXPECT_EQ(Piece(0, 0).GetNode().LocalPosition(), Cell(1, 0).LocalPosition());
  RunFor(0.5);
  EXPECT_EQ(Piece(0, 0).GetNode().LocalPosition(), Cell(0, 0).LocalPosition());
  EXPECT_FALSE(board->conveyorManager.bSteppingConveyors);
}

TEST_F(Links, AnOpenBeltWrapsOnceNothingHoldsIt) {
  Load("10 130 10", "0 1 2", "TotalConveyors 1\nConveyor 0 1, 0 | [0,0] [1,0] [2,0]");
  const int nodes = board->GameField->ChildCount();
  Move();
  EXPECT_EQ(Colors(), "0 1 2");
  Cell(1, 0).DestroyBlock({});
  Move();
  EXPECT_EQ(Colors(), "2 0 1");
  EXPECT_LT(Piece(0, 0).GetNode().LocalPosition().x, -1);
  EXPECT_EQ(board->GameField->ChildCount(), nodes + 1);
  RunFor(0.4);
  EXPECT_EQ(Piece(0, 0).GetNode().Alpha(), 1);
  EXPECT_EQ(board->GameField->ChildCount(), nodes);
  EXPECT_FALSE(board->conveyorManager.IsStepPending());
}

TEST_F(Links, AWallLosesOneStepPerComboFromEitherSide) {
  Load("10 10/10 10", "", "TotalPartitionSets 2\nPartitionSet 0 2 | [(0,0)-(0,1)]\nPartitionSet 1 0 | [(0,0)-(1,0)]");
  EXPECT_FALSE(board->partitionManager.CanItemMove(Cell(0, 1), Cell(0, 0), true));
  Cell(0, 0).DestroyBlock({.bDestroyNeighbours = true});
  Cell(0, 1).DestroyBlock({.bDestroyNeighbours = true});
  EXPECT_EQ(Cell(0, 1).goPartitionTop->GetInChildren<SpriteRenderer>()->sprite.Name(), "board/links/wall_2");
  ++board->combo;
  Cell(0, 1).DestroyBlock({.bDestroyNeighbours = true});
  EXPECT_FALSE(Cell(0, 1).partitionTop || Cell(0, 1).goPartitionTop);
  EXPECT_TRUE(board->bPartitionDestroyed);
  EXPECT_TRUE(board->partitionManager.CanItemMove(Cell(0, 1), Cell(0, 0), true));
  EXPECT_TRUE(Cell(1, 0).partitionLeft);
}

TEST_F(Links, AMalformedLineIsLoggedAndKeepsWhatCameBefore) {
  Load("10 10/10 10", "",
       "TotalConveyors 5\nConveyor 0 0, 0 | [0,0] [1,0]\nConveyor 1 1, 0 | [0,0] [2,0]\n"
       "Conveyor 2 1, 0 | [0,0] [1,0] [0,0]\nConveyor 3 1, 0 | [0,0]\nConveyor 4 1, 0 | [0,1] [1,1]\n"
       "TotalPartitionSets 2\nPartitionSet 0 1 | [(0,0)-(1,0)] [(0,0)-(1,0)] [(0,1)-(1,1)]\n"
       "PartitionSet 1 4 | [(0,0)-(0,1)]\n"
       "Portals [(0,1)-(1,0)-True] [(1,1)-(1,0)]");
  std::vector<std::string> subjects;
  for (const std::string& error : TakeErrors()) subjects.push_back(Split(error, ' ').at(1));
  EXPECT_EQ(Join(subjects, " "), "conveyor conveyor conveyor partition partition portal");
  EXPECT_EQ(board->conveyorManager.conveyors.size(), 1u);
  EXPECT_TRUE(Cell(1, 0).partitionLeft);
  EXPECT_FALSE(Cell(1, 1).partitionLeft || Cell(0, 1).partitionTop);
  EXPECT_EQ(Cell(0, 1).portalIn->GetSqOut(), &Cell(1, 0));
  EXPECT_FALSE(Cell(0, 1).portalAnim || Cell(1, 0).portalIn || Cell(1, 1).portalIn);
}

}  // namespace
}  // namespace Quindle
