/*
 * Scrolls lists and pages with simulated drags and checks where the content comes to rest. Offset
 * is 0 at the start and grows as the content moves up, or left in the case of pages. Rows of the
 * button list append their index to heard when tapped, which shows what lay under the finger.
 */
#include "platform/ui/page_snap_view.h"
#include "support/widget_test.h"

namespace Quindle {
namespace {

class ScrollingTest : public WidgetTest {
 protected:
  // 600 tall, over 20 buttons of 100 and a padding of 16 at each end.
  Ref<ScrollView> ListOfButtons(Kit::Parent parent) {
    const auto list = Kit::ScrollList(parent, "List", {.size = {800, 600}}, 0);
    for (int i = 0; i < 20; ++i)
      Note(Kit::Tappable(Kit::ListRow(list->Content(), "Row", 100))->onClick, std::to_string(i));
    Frames(1);
    return list;
  }
};

TEST_F(ScrollingTest, ADragScrollsInsteadOfTappingAndMaskedRowsTakeNoTaps) {
  const auto list = ListOfButtons(canvas);
  // The list ends at y = -300, so this tap falls on a row that the mask hides.
  Tap({0, -400});
  Drag({0, -200}, {0, 100}, 10, 30);
  RunFor(1);
  EXPECT_EQ(heard, "");
  EXPECT_NEAR(list->Offset(), 300, 1);
  // 50 below the list's top at offset 300 is 350 into the content; less the padding of 16 that is
  // 334, within row 3.
  Tap({0, 250});
  EXPECT_EQ(heard, "3");
}

TEST_F(ScrollingTest, AFlingCoastsAndTheEndsSpringBackEvenWhilePaused) {
  const auto list = ListOfButtons(canvas);
  Time::SetScale(0);
  Drag({0, 0}, {0, -250}, 10);
  EXPECT_LT(list->Offset(), 0);
  RunFor(1);
  EXPECT_EQ(list->Offset(), 0);

  Drag({0, -280}, {0, 280}, 4);
  RunFor(3);
  // The content is 20 * 100 + 2 * 16 = 2032 tall, seen through 600.
  EXPECT_EQ(list->Offset(), 2032 - 600);

  Input::FeedWheel(50);
  RunFor(1);
  EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ScrollingTest, JumpsSeeRowsAddedInTheSameFrame) {
  const auto list = ListOfButtons(canvas);
  const auto last = Kit::ListRow(list->Content(), "Last", 300);
  // No frame has run since the row was added, so the jump itself must take the new row's height
  // into account.
  list->SetVerticalPosition(0);
  EXPECT_NEAR(RectOf(last).min.y, -300 + 16, 0.1);
  list->ScrollIntoView(list->Content().Child(10));
  EXPECT_NEAR(RectOf(list->Content().Child(10)).Center().y, 0, 0.1);
}

TEST_F(ScrollingTest, ALongListKeepsFewRowsAndBindsEachWhereItBelongs) {
  const auto list = Kit::LongList(canvas, "List", {.size = {800, 600}});
  list->spacing = 20;
  list->endPadding = 0;
  const auto layout = [](Node& row) { Kit::ListRowOn(row, 100); };
  const auto bind = [](Node& row, int index) { row.SetName(std::to_string(index)); };
  list->Show(1000, layout, bind);
  for (const int first : {0, 1, 500, 499, 995}) {
    list->ScrollToIndex(first);
    for (int i = 0; i < 5; ++i) {
      const Ref<Node> row = Node::FindActive(std::to_string(first + i));
      ASSERT_TRUE(row) << first + i;
      // Rows stand 120 apart. The content is 1000 * 120 - 20 = 119,980 tall, so the offset stops
      // at 119,380, which is 20 short of row 995 at 119,400.
      EXPECT_NEAR(RectOf(row).max.y, 300 - 120 * i - (first == 995 ? 20 : 0), 0.5);
    }
  }
  EXPECT_LE(list->Content().ChildCount(), 7);

  list->Show(0, layout, bind);
  Frames(1);
  EXPECT_EQ(list->Content().ChildCount(), 0);
  EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ScrollingTest, PagesSnapAndAJumpNeverWakesThePagesBetween) {
  auto& view = Kit::Group(canvas, "Pages")->Add<PageSnapView>();
  const auto list = ListOfButtons(view.AddPage("0"));
  for (const char* name : {"1", "2", "3"}) view.AddPage(name);
  view.onPageChanged.Add(canvas, [this](int page) { heard += std::to_string(page); });

  Drag({0, 0}, {-200, 0}, 10, 30);
  RunFor(1);
  EXPECT_EQ(view.Offset(), 0) << "a short, slow swipe falls back";
  Drag({200, 0}, {-100, 20}, 5);
  RunFor(1);
  EXPECT_EQ(list->Offset(), 0);
  EXPECT_EQ(view.Offset(), 1080);
  EXPECT_FALSE(view.Content().Child(0).ActiveSelf());

  view.GoToPage(3);
  // Looks after each frame, as a page woken only in passing could be asleep again by the end.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    ASSERT_FALSE(view.Content().Child(2).ActiveSelf());
  }
  EXPECT_NEAR(RectOf(view.Content().Child(3)).Center().x, 0, 0.1);
  EXPECT_FALSE(view.Content().Child(1).ActiveSelf());
  EXPECT_EQ(heard, "13");
}

}  // namespace
}  // namespace Quindle
