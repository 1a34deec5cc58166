/*
 * Builds small widget trees and compares their sizes and positions with values worked out by hand.
 * A change is followed by at least one frame before anything is measured, since layout settles
 * within the frame. Positions are taken from a centre, with y growing upwards.
 */
#include "platform/render/screen.h"
#include "support/widget_test.h"

namespace Quindle {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ACanvasFillsTheCameraOnAnyScreen) {
  auto& camera = Node::Create("Camera").SetPosition({3, -2}).Add<Camera>();
  camera.orthographicSize = 7;
  const auto safe = Kit::SafeGroup(canvas);
  Screen::SetSize({540, 1200});
  Screen::SetSafeArea({{0, 0}, {540, 1150}});
  Frames(1);
  EXPECT_EQ(canvas.Size(), Vec2(1080, 2400));
  EXPECT_LT(glm::distance(canvas.WorldRect().max, Camera::View().max), 1e-3);
  // The top 50 of 1200 pixels are unsafe; at 2 units a pixel that is 100 units off the canvas top
  // at 1200.
  EXPECT_NEAR(RectOf(safe).max.y, 1100, 0.1);

  Screen::SetSize({960, 960});
  Frames(1);
  EXPECT_EQ(canvas.Size(), Vec2(1920, 1920));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest) {
  const auto column = Kit::Column(canvas, "Column", {}, 10);
  const auto row = Kit::Row(column, "Row", {}, 20);
  for (const char* name : {"A", "B", "C"}) Kit::Group(row, name, {.size = {100, 50}});
  const auto grid = Kit::Grid(column, "Grid", {}, 2, {80, 60}, {10, 10});
  for (const char* name : {"D", "E", "F"}) Kit::Group(grid, name, {});
  Frames(1);
  // Row: 3 * 100 + 2 * 20 = 340 wide. Grid: three cells in two columns make two rows, 2 * 60 + 10
  // = 130 tall.
  EXPECT_EQ(column->GetNode().Size(), Vec2(340, 50 + 10 + 130));
  EXPECT_EQ(row->GetNode().Child("C").LocalPosition(), Vec2(120, 0));
  EXPECT_EQ(row->GetNode().LocalPosition(), Vec2(0, 70));
  EXPECT_EQ(grid->GetNode().Child("E").LocalPosition(), Vec2(45, 35));
  // Alone in the last row, F is centred at x = 0 instead of standing under D.
  EXPECT_EQ(grid->GetNode().Child("F").LocalPosition(), Vec2(0, -35));

  row->GetNode().Child("B").SetActive(false);
  Frames(1);
  EXPECT_EQ(column->GetNode().Size().x, 220);
  // An unchanged revision over idle frames shows that a settled layout is left alone.
  const auto revision = Node::LayoutRevision();
  Frames(3);
  EXPECT_EQ(Node::LayoutRevision(), revision);
}

TEST_F(LayoutTest, AFoldoutPushesTheRowsBelowByTheHeightOfItsText) {
  const auto list = Kit::ScrollList(canvas, "List", {.size = {800, 1000}});
  const Kit::FoldoutParts foldout = Kit::Foldout(list->Content(), "Topic");
  const auto text = Kit::Paragraph(foldout.body, "Text", {}, Kit::Literal("one"));
  const auto next = Kit::ListRow(list->Content(), "Next");
  Frames(1);
  const float shut = RectOf(next).max.y;

  Tap(RectOf(foldout.toggle).Center());
  RunFor(0.5);
  const float open = RectOf(next).max.y;
  const float line = text->GetNode().Size().y;
  EXPECT_LT(open, shut - line);
  // Two added lines must push the row below down by two line heights, with the foldout already
  // open.
  text->SetText("one\ntwo\nthree");
  Frames(1);
  EXPECT_NEAR(RectOf(next).max.y, open - 2 * line, 0.1);

  foldout.toggle->SetOn(false);
  RunFor(0.5);
  EXPECT_NEAR(RectOf(next).max.y, shut, 0.1);
  EXPECT_FALSE(foldout.body->ActiveSelf());
}

}  // namespace
}  // namespace Quindle
