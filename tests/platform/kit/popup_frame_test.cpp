/*
 * Checks a popup's life from opening to closing, twice over, by the order in which its events are
 * heard.
 */
#include "platform/animation/animator.h"
#include "support/widget_test.h"

namespace Quindle {
namespace {

using PopupFrameTest = WidgetTest;

TEST_F(PopupFrameTest, ItOpensAndClosesWhilePausedAndCanBeUsedAgain) {
  // Game time stands still from here on, so the popup's motion must not depend on it.
  Time::SetScale(0);
  Note(Kit::Button(canvas, "Behind", Kit::Green, {.at = {0, 800}})->onClick, "behind ");
  Kit::PopupParts popup;
  Node& root = Node::Build("Popup", &canvas, [&](Node& node) { popup = Kit::PopupFrame(node, {}); });
  Note(popup.motion->opened, "opened ");
  Note(popup.motion->closed, "closed ");
  Note(popup.backdrop->onClick, "outside ");
  Note(popup.close->onClick, "cross ");

  for (int use = 0; use < 2; ++use) {
    heard.clear();
    root.SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(popup.window->LocalScale(), Vec2(1));
    EXPECT_EQ(popup.window->Alpha(), 1);
    // Just one of these two taps counts as outside the window, and neither reaches the button
    // behind.
    Tap({0, 0});
    Tap({0, 800});
    Tap(RectOf(popup.close).Center());

    root.Get<Animator>()->SetTrigger("ClosePopup");
    Frames(1);
    // While closing, the popup takes taps without acting on them, and still shields the button.
    Tap({0, 800});
    RunFor(0.5);
    EXPECT_EQ(heard, "opened outside cross closed ");
    root.SetActive(false);
  }
}

}  // namespace
}  // namespace Quindle
