#include "board/board_fixture.h"
#include "board/effects/item_expl_b.h"
#include "board/pieces/double_tap.h"
#include "board/pieces/plus_n.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace Quindle {
namespace {

using GenFrom = Item::GenFrom;

class Pieces : public BoardTest {
 protected:
  void PointAt(Vec2 world) {
    Input::FeedPointerMove(Camera::WorldToScreen(world));
    Frames(1);
  }
  void Drag(int col, int row, Vec2 way) {
    PointAt(Cell(col, row).Position());
    Piece(col, row).BeginDrag();
    PointAt(Cell(col, row).Position() + way);
  }
  Item& Refill(int col, int row, GenFrom mode = GenFrom::ItemGenConfig, int specified = -1) {
    Item& item = *Cell(col, row).GenItem(1.2f, mode, 0, specified);
    Frames(1);
    return item;
  }
};

TEST_F(Pieces, ASwapIsJudgedByItsMatchesAndKinds) {
  const struct {
    const char* pieces;  // the first is swiped to the right
    const char* calls;
    const char* after;
  } CASES[] = {
      {"0 1 0 0", "move combine pair cascade", "1 0 0 0"},
      {"0 1 2 0", "", "0 1 2 0"},
      {"1,0 1 2 3", "move combine pair cascade", "1 0 2 3"},
      {"3,0 7,1 2 3", "move combine merge pair cascade", "1 0 2 3"},
      {"4,0 4,1 2 3", "move combine merge pair", "1 0 2 3"},
      {"4,0 5,0 2 3", "", "0 1001 2 3"},
      {"5,0 10,0 2 3", "", "1001 0 2 3"},
      {"5,1 . 2 3", "move combine pair cascade", ". 1002 2 3"},
      {"0 . 2 3", "", "0 . 2 3"},
  };
  for (const auto& [pieces, calls, after] : CASES) {
    SCOPED_TRACE(pieces);
    Load("10 10 10 10", pieces);
    const Ref<Item> dragged = Piece(0, 0);
    Drag(0, 0, {0.4f, 0});
    EXPECT_TRUE(board->dragBlocked);
    RunFor(0.5);
    EXPECT_EQ(board->dragBlocked, !board->calls.empty());
    EXPECT_EQ(Calls(), calls);
    EXPECT_EQ(Colors(), after);
    EXPECT_EQ(dragged->square->item, dragged);
    EXPECT_EQ(dragged->GetNode().LocalPosition(), dragged->square->LocalPosition());
    EXPECT_FALSE(dragged->dragThis || dragged->GetNode().OwnSortingLayer());
  }
}

TEST_F(Pieces, TheHandSwapsAnythingForFree) {
  Load("10 10", "1,0 3,1");
  board->hand = true;
  Drag(0, 0, {0.4f, 0});
  RunFor(0.6);
  EXPECT_EQ(Calls(), "hand");
  RunFor(0.2);
  EXPECT_EQ(Calls(), "free-move spend combine cascade");
  EXPECT_EQ(board->playerOpID, 1);
}

TEST_F(Pieces, SomeDragsStartNoSwap) {
  Load("10 14 10/13 10 10/10 10 10", "0 . 0/1 1,2 3/0 1 2", "TotalPartitionSets 1\nPartitionSet 0 0 | [(1,1)-(2,1)]");
  for (const Vec2 way : {Vec2(-0.5f, 0), Vec2(0, 0.5f), Vec2(0.5f, 0)}) {
    Drag(1, 1, way);
    EXPECT_FALSE(board->dragBlocked || Piece(1, 1).dragThis) << "wire, crate and wall refuse";
  }
  Drag(1, 1, {0, -0.25f});
  EXPECT_TRUE(Piece(1, 1).dragThis);
  Piece(1, 1).ReleaseDrag();
  PointAt(Cell(1, 2).Position());
  EXPECT_FALSE(board->dragBlocked) << "a released piece no longer follows";

  Drag(1, 1, {0, -0.25f});
  board->GameStatus = GameState::RegenLevel;
  PointAt(Cell(1, 2).Position());
  EXPECT_FALSE(board->dragBlocked) << "nor does one held into a reshuffle";
}

TEST_F(Pieces, ADoubleTapIsTwoQuickPressesOnOnePiece) {
  Load("10 10", "0 1");
  int taps = 0;
  DoubleTap detector([&](Item&) { ++taps; });
  const auto press = [&](double after, int col) {
    RunFor(after);
    detector.Update();
    detector.OnMouseDown(&Piece(col, 0));
    return taps;
  };
  press(0, 0);
  EXPECT_EQ(press(0.6, 0), 0);
  EXPECT_EQ(press(0.4, 0), 1);
  EXPECT_EQ(press(0.05, 1), 1);
  EXPECT_EQ(press(0.05, 1), 1);
  EXPECT_EQ(press(0.05, 1), 2);
}

TEST_F(Pieces, AFallWaitsForItsStepAndPassesThroughAPortal) {
  Load("10 10/10 10", "0", "Portals [(0,1)-(1,0)]");
  Item& piece = Piece(0, 0);
  FallPath path;
  path.item = piece;
  path.Add(Cell(0, 1), 2, nullptr);
  path.Add(Cell(1, 0), 3, Cell(0, 1).portalIn);
  path.Add(Cell(1, 1), 4, nullptr);
  EXPECT_TRUE(path.HasFinishedProcessingStepId(1));
  EXPECT_FALSE(path.HasFinishedProcessingStepId(3));
  piece.fpath = path;
  piece.StartAnimateAlongPath();
  RunFor(0.3);
  EXPECT_EQ(piece.GetNode().LocalPosition(), Cell(0, 0).LocalPosition());

  board->finishedStep = 1;
  float smallest = 1;
  for (int frame = 0; frame < 60 && piece.falling; ++frame) {
    Frames(1);
    smallest = std::min(smallest, piece.GetNode().LocalScale().x);
  }
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(piece.GetNode().LocalScale().x, Item::SCALE);
  EXPECT_EQ(piece.GetNode().LocalPosition(), Cell(1, 1).LocalPosition());
  EXPECT_FALSE(piece.falling || piece.fpath || path.item);
}

TEST_F(Pieces, RefillsTakeTheirColourByMode) {
  const auto color = [&](GenFrom mode, int specified) {
    Load("10 10 10/10 10 10", "0 . 0/0 0 0");
    return Refill(1, 0, mode, specified).COLOR;
  };
  EXPECT_EQ(color(GenFrom::MakeEasy, -1), 0);
  EXPECT_EQ(color(GenFrom::ItemGenConfig, -1), 1);
  EXPECT_EQ(color(GenFrom::Specified, 3), 3);
  for (int draw = 0; draw < 8; ++draw) EXPECT_GT(color(GenFrom::MakeHard, 1), 1);

  Load("10 10/10 10", "", "TARGETS INGREDIENT2:1,INGREDIENT1:1");
  EXPECT_EQ(Refill(0, 0).COLOR, 1001);
  EXPECT_EQ(Refill(0, 1).currentType, ItemsTypes::NONE) << "never in the last row";
  EXPECT_EQ(Refill(1, 0).currentType, ItemsTypes::NONE);
}

TEST_F(Pieces, BonusTagsComeFromTheLevelAndWithRefillsUpToTheCap) {
  Load("10 10 10 10", "0 1,0", "LIMIT 1/30\nPlusNIndices 0,0,2 1,0,0\nMaxPlusNItems 2\nPlusNProbabilities 0,100");
  EXPECT_EQ(Piece(0, 0).GetNode().Child("5sec").Get<PlusN>()->GetVal(), 15);
  EXPECT_FALSE(Piece(1, 0).GetPlusNOverlay());
  EXPECT_EQ(Refill(2, 0).GetPlusNOverlay()->Get<PlusN>()->GetVal(), 10);
  EXPECT_FALSE(Refill(3, 0).GetPlusNOverlay());
}

TEST_F(Pieces, ABonusTagHidesOnlyTheOverlaysThatStandForAValue) {
  const struct {
    int index;
    std::vector<int> vals;
    const char* before;  // one overlay a character: 1 shown, 0 hidden
    const char* after;
    int value;
  } CASES[] = {
      {1, {2, 3}, "1111", "0111", 3},
      {0, {2, 3, 5}, "0100", "1000", 2},
      {2, {5, 10, 15}, "111", "001", 15},
  };
  for (const auto& [index, vals, before, after, value] : CASES) {
    SCOPED_TRACE(before);
    Node& root = Node::Create("5moves");
    auto& tag = root.Add<PlusN>();
    tag.vals = vals;
    tag.plusNIndx = index;
    for (const char shown : std::string_view(before))
      tag.overlays.emplace_back(root.AddChild("Overlay").SetActive(shown == '1'));
    Frames(1);
    std::string seen;
    for (const Ref<Node>& overlay : tag.overlays) seen += overlay->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(seen, after);
    EXPECT_EQ(tag.GetVal(), value);
    root.Destroy();
  }
}

TEST_F(Pieces, APendingKindIsTakenByALivingAndByANewPiece) {
  Load("10 10", "2");
  Cell(1, 0).GenItem(3, GenFrom::ItemGenConfig)->SetColor(2);
  for (const int col : {0, 1}) {
    Piece(col, 0).nextType = ItemsTypes::TNT;
    Piece(col, 0).ChangeType(false, false);
  }
  Frames(2);
  for (const int col : {0, 1}) {
    EXPECT_EQ(Piece(col, 0).currentType, ItemsTypes::TNT);
    EXPECT_EQ(Piece(col, 0).sprRenderer->sprite.Name(), "board/powerups/tnt");
    EXPECT_EQ(Piece(col, 0).GetNode().LocalPosition(), Cell(col, 0).LocalPosition());
  }
  EXPECT_EQ(Colors(), "2 2");
}

TEST_F(Pieces, NoTriggerKeepsABreakFromReportingItsEnd) {
  Load("10 10 10", "0 0 0");
  Piece(0, 0).PlayDestroyAnimation("destroy");
  Piece(2, 0).pwrupFormationCoords = {0, 0};
  Piece(2, 0).PlayFormationAnimation();
  EXPECT_EQ(Piece(2, 0).anim->CurrentState(), "FRM-L2");
  for (const int col : {0, 2}) Piece(col, 0).anim->SetTrigger("stop");
  RunFor(0.25);
  EXPECT_TRUE(Piece(0, 0).animationFinished && Piece(2, 0).animationFinished);
}

TEST_F(Pieces, BurstsReturnToTheirPool) {
  Load("10");
  board->BuildExplosionPool();
  for (int i = 0; i < ExplosionPools::POOL_SIZE; ++i) board->GetExplBFromPool()->PlayEffect(i % MAX_COLORS);
  EXPECT_FALSE(board->GetExplBFromPool());
  RunFor(0.6);
  EXPECT_TRUE(board->GetExplBFromPool());
}

}  // namespace
}  // namespace Quindle
