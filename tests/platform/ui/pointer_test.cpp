/*
 * Plays a finger on buttons, tabs and sliders and checks which control answers. Listeners append
 * letters to heard, so one string shows who was called, how often and in what order. Where buttons
 * overlap, they are made from back to front on the same spot, and a tap at the centre decides
 * between them. What was heard keeps adding up within a test unless it is cleared.
 */
#include "platform/kit/hooks.h"
#include "platform/ui/canvas_group.h"
#include "support/widget_test.h"

namespace Quindle {
namespace {

using PointerTest = WidgetTest;

TEST_F(PointerTest, TheTargetDrawnLastTakesTheTap) {
  const auto back = Kit::Button(canvas, "Back", Kit::Green, {});
  const auto front = Kit::Button(canvas, "Front", Kit::Green, {});
  // Drawn over both buttons, yet it is no target, so it must not catch the tap.
  Kit::Picture(canvas, "Decoration", "kit/glow");
  Note(back->onClick, "b");
  Note(front->onClick, "f");
  Tap({0, 0});
  EXPECT_EQ(heard, "f");

  Kit::Dim(canvas);
  Tap({0, 0});
  EXPECT_EQ(heard, "f");
  EXPECT_FALSE(Pointer::Reaches(front->GetNode(), Pixels({0, 0})));

  // The new layer lifts the rear button above the dimming sheet, which still covers the front one.
  back->GetNode().SetSortingLayer(Layer::Tutorial);
  Tap({0, 0});
  EXPECT_EQ(heard, "fb");
  EXPECT_TRUE(Pointer::Reaches(Kit::LabelOf(back)->GetNode(), Pixels({0, 0})));
}

TEST_F(PointerTest, GroupsAndDisabledButtonsStopOrPassTheTap) {
  Note(Kit::Button(canvas, "Back", Kit::Green, {})->onClick, "b");
  auto& group = Kit::Group(canvas, "Group")->Add<CanvasGroup>();
  const auto front = Kit::Button(group, "Front", Kit::Green, {});
  Note(front->onClick, "f");

  // Switched off, the button or its group still swallows the tap; only with blocksPointer off does
  // it fall through to the button behind.
  front->SetInteractable(false);
  Tap({0, 0});
  front->SetInteractable(true);
  group.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(heard, "");

  group.blocksPointer = false;
  Tap({0, 0});
  EXPECT_EQ(heard, "b");
}

TEST_F(PointerTest, APressIsATapOnlyIfItEndsOnTheSameLiveButton) {
  const auto button = Kit::Button(canvas, "Button", Kit::Green, {.size = {400, 160}});
  Note(button->onClick, "c");
  Drag({0, 0}, {0, 400}, 5);
  EXPECT_EQ(heard, "");

  RunFor(1);
  // The button is 400 wide, so x = 198 starts 2 units inside its edge.
  Tap({198, 0}, 20);
  EXPECT_EQ(heard, "c") << "the edge squashes away from under the finger";

  Finger({0, 0}, true);
  button->GetNode().Destroy();
  Frames(1);
  Finger({0, 0}, false);
  EXPECT_EQ(heard, "c");
}

// A finger already on its way when a control appears, or comes back to life, under it was aimed at what was there.
TEST_F(PointerTest, WhatHasJustAppearedTakesNoTapUntilItHasBeenSeen) {
  Note(Kit::Button(canvas, "Back", Kit::Green, {})->onClick, "b");
  RunFor(1);
  Ref<Button> front;
  const auto tapAt = [this](double afterSeconds) {
    RunFor(afterSeconds);
    Finger({0, 0}, true);
    Finger({0, 0}, false);
  };
  // The first case makes the button that the others hide or switch off, so the order matters; the
  // pause stands last because time stays stopped after it.
  const std::pair<const char*, std::function<void()>> comings[] = {
      {"made", [&] { Note((front = Kit::Button(canvas, "Front", Kit::Green, {}))->onClick, "f"); }},
      {"shown again", [&] { front->GetNode().SetActive(false).SetActive(true); }},
      {"switched on again",
       [&] {
         front->SetInteractable(false);
         front->SetInteractable(true);
       }},
      // A pause stops game time, not the player's eye.
      {"shown in a pause",
       [&] {
         Time::SetScale(0);
         front->GetNode().SetActive(false).SetActive(true);
       }},
  };
  for (const auto& [how, come] : comings) {
    SCOPED_TRACE(how);
    heard.clear();
    come();
    // Two taps come too early, at once and after half the settling time; the third comes when the
    // two halves have added up to the whole.
    tapAt(0);
    tapAt(PointerTarget::SETTLE_SECONDS / 2);
    EXPECT_EQ(heard, "") << "nor does the tap reach the button below";
    tapAt(PointerTarget::SETTLE_SECONDS / 2);
    EXPECT_EQ(heard, "f");
    RunFor(1);
  }
}

TEST_F(PointerTest, BuiltInListenersRunFirstAndSurviveClearing) {
  Kit::Hooks::Instance().playClick = [this] { heard += "♪"; };
  const auto button = Kit::Button(canvas, "Button", Kit::Green, {});
  Note(button->onClick, "c");
  Note(button->onClickBuiltIn, "B");
  Tap({0, 0});
  // Clear drops only c; Click() from code then calls B but plays no click sound.
  button->onClick.Clear();
  button->Click();
  EXPECT_EQ(heard, "♪BcB");
}

TEST_F(PointerTest, SquashesAndPulsesNeverLeaveAButtonAtAStaleSize) {
  const auto button = Kit::Button(canvas, "Button", Kit::Green, {});
  Node& node = button->GetNode().SetLocalScale(1.5f);
  Kit::Pulse(button, 0.04f);
  Time::SetScale(0);
  SeeFirst({0, 0});
  Finger({0, 0}, true);
  RunFor(0.2);
  EXPECT_LT(node.LocalScale().x, 1.45f);
  Finger({0, 0}, false);
  for (int tap = 0; tap < 5; ++tap) {
    Kit::Punch(button);
    Tap({0, 0}, 3);
  }
  RunFor(1);
  // The pulse swings between 1.5 and 1.5 * 1.04 = 1.56, so the middle is 1.53 and the tolerance is
  // half the swing plus a little.
  EXPECT_NEAR(node.LocalScale().x, 1.53f, 0.031f);
}

TEST_F(PointerTest, ExactlyOneTabIsOnAndTheOldOneReportsFirst) {
  const auto tabs = Kit::Tabs(canvas, "Tabs", {}, {{"A", {}}, {"B", {}}});
  const auto panel = Kit::Group(canvas, "Panel");
  tabs[1]->ShowWhileOn(panel);
  tabs[0]->onValueChanged.Add(canvas, [this](bool on) { heard += on ? "A" : "a"; });
  tabs[1]->onValueChanged.Add(canvas, [this](bool on) { heard += on ? "B" : "b"; });
  EXPECT_FALSE(panel->ActiveSelf());

  // The second tap finds the tab already on and reports nothing.
  Tap({200, 0});
  Tap({200, 0});
  EXPECT_TRUE(panel->ActiveSelf());
  tabs[0]->SetOn(true);
  EXPECT_EQ(heard, "aBbA");

  tabs[1]->SetOnSilently(true);
  EXPECT_EQ(heard, "aBbA");
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FALSE(tabs[0]->IsOn());
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndAProgressBarDoesNot) {
  const auto slider = Kit::Slider(canvas, "Slider", {});
  slider->SetRange(0, 10, true);
  Tap({0, 0});
  EXPECT_EQ(slider->Value(), 5);
  Drag({0, 0}, {500, 300}, 4);
  EXPECT_EQ(slider->Value(), 10);

  const auto bar = Kit::ProgressBar(canvas, "Bar", Kit::Gold, {.at = {0, 500}});
  // Comparisons with NaN are false, so a simple range check can let it through; the bar must read
  // 0.
  bar->SetValue(NAN);
  Tap({0, 500});
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_FALSE(Pointer::IsOverWidget());
}

}  // namespace
}  // namespace Quindle
