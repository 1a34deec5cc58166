/*
 * Puts single widgets on the popup stage's canvas and plays them with taps and waits, then reads
 * back what shows. The tests build the nodes a widget refers to by hand, assign them to its fields
 * and step the game before they look, so that the widget starts with its fields set. Foldouts also
 * keep their state in Prefs under the node's name, which links sections of the same name.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/widgets/context_button.h"
#include "core/widgets/effects/effects_helper.h"
#include "core/widgets/effects/fireworks_system.h"
#include "core/widgets/foldout_helper.h"
#include "core/widgets/screen/make_me_visible_in_scroll.h"
#include "core/widgets/screen/universal_ui_system.h"
#include "core/widgets/slider_with_text.h"
#include "core/widgets/text_feedback_manager.h"
#include "core/widgets/typing_text_effect.h"
#include "platform/animation/clip_player.h"
#include "platform/data/prefs.h"
#include "platform/kit/kit.h"
#include "platform/render/screen.h"
#include "support/popup_stage.h"

namespace Quindle {
namespace {

class Widgets : public PopupStage {
 protected:
  void TapElsewhere() { game.TapAt({20, 20}); }

  Node& canvas = *PopupManager::Instance()->GetNode().Parent();
};

TEST_F(Widgets, AToastOutlastsTheTapsOfItsFirstMomentsButNotALaterOne) {
  ShowToast("strYes");
  ShowToast("strLevelTitle", {4});
  // The taps fall at about 0, 0.4, 0.8 and 1.2 s, and the toast must survive them all. The tap
  // after the loop comes at about 1.8 s and closes it.
  for (int tap = 0; tap < 4; ++tap) {
    TapElsewhere();
    game.Wait(0.4);
    EXPECT_TRUE(game.IsShown("Level 4")) << tap;
  }
  game.Wait(0.2);
  TapElsewhere();
  game.Wait(0.4);
  EXPECT_FALSE(game.IsShown("Level 4"));
}

TEST_F(Widgets, TypingWaitsForActivationKeepsCharactersWholeAndYieldsToATap) {
  const std::string story = "ÄÖÜÄÖÜ und noch viel mehr Wörter";
  const auto label = Kit::Body(canvas, "Story", {});
  // The node is switched off before the effect is added, so SetText runs while it is inactive and
  // typing may only begin with the activation below.
  auto& typing = label->GetNode().SetActive(false).Add<TypingTextEffect>();
  typing.SetText(story);
  label->GetNode().SetActive(true);
  game.Step(2);
  // Each of these letters takes two bytes in UTF-8, so a count of bytes could cut one in half.
  // After two frames exactly three whole letters show.
  EXPECT_EQ(label->GetText(), "ÄÖÜ");
  TapElsewhere();
  EXPECT_EQ(label->GetText(), story);
  game.Wait(0.2);
  EXPECT_TRUE(typing.IsTypingCompleted());
}

TEST_F(Widgets, AContextButtonLastsUntilTheNextTap) {
  auto& context = ContextButton::Create(canvas, "Context", "strYes");
  int actions = 0;
  Kit::Button(canvas, "Row", Kit::Blue, {.at = {0, 600}})->onClick.Add(context, [&] {
    context.Show({0, 0}, [&] { ++actions; });
  });
  // The first opening ends with the button's own action, the second with a tap beside it. That tap
  // must hide the button without running the action, so the count stays at 1.
  game.Tap("Row");
  game.Tap("Yes");
  game.Tap("Row");
  TapElsewhere();
  EXPECT_FALSE(context.GetNode().ActiveSelf());
  EXPECT_EQ(actions, 1);
}

TEST_F(Widgets, AFoldoutRemembersItsState) {
  // Both passes use the name "Section". The first finds nothing stored and opens folded; its
  // Toggle stores the unfolded state, which the second section then picks up.
  for (const bool opensUnfolded : {false, true}) {
    Node& section = canvas.AddChild("Section");
    auto& foldout = section.Add<FoldoutHelper>();
    foldout.btnPlus = section.AddChild("Plus").Add<Button>();
    foldout.btnMinus = section.AddChild("Minus").Add<Button>();
    foldout.content = section.AddChild("Content");
    game.Step();
    EXPECT_EQ(foldout.content->ActiveSelf(), opensUnfolded);
    foldout.Toggle();
  }
}

TEST_F(Widgets, AFoldoutFoldsOnlyWhenItsStateSaysSoAndAToggleCountsNothingStoredAsFolded) {
  struct Look {
    bool plus, minus, content;
    bool operator==(const Look&) const = default;
  };
  // Plus shows while folded and minus while unfolded. With all three active, the nodes are as the
  // test built them: the foldout has not touched them.
  constexpr Look scene{true, true, true}, folded{true, false, false}, unfolded{false, true, true};
  struct Case {
    std::optional<int> stored;
    int startMinimized;
    Look atStart;
    Look afterToggle;
    int storedAfterToggle;
  };
  // A stored value beats startMinimized, as the last two rows show. Stored 0 leaves the scene's
  // look alone at the start instead of applying the unfolded one. With nothing stored, a toggle
  // unfolds even when the content was already showing, as in the second row.
  const Case cases[] = {
      {std::nullopt, 1, folded, unfolded, 0},
      {std::nullopt, 0, scene, unfolded, 0},
      {0, 1, scene, folded, 1},
      {1, 0, folded, unfolded, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << ", startMinimized " << c.startMinimized);
    if (c.stored) Prefs::SetInt("foldout.Section", *c.stored);
    Node& section = canvas.AddChild("Section");
    auto& foldout = section.Add<FoldoutHelper>();
    foldout.btnPlus = section.AddChild("Plus").Add<Button>();
    foldout.btnMinus = section.AddChild("Minus").Add<Button>();
    foldout.content = section.AddChild("Content");
    foldout.startMinimized = c.startMinimized;
    const auto look = [&] {
      return Look{foldout.btnPlus->GetNode().ActiveSelf(), foldout.btnMinus->GetNode().ActiveSelf(),
                  foldout.content->ActiveSelf()};
    };
    game.Step();
    EXPECT_EQ(look(), c.atStart);
    foldout.Toggle();
    EXPECT_EQ(look(), c.afterToggle);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("foldout.Section", -1), c.storedAfterToggle);
    section.Destroy();
    // Without this the next row would read the state that this one stored, since every row's
    // section has the same name.
    Prefs::DeleteKey("foldout.Section");
    game.Step();
  }
}

TEST_F(Widgets, ASlidersLabelFollowsIt) {
  auto& labelled = canvas.Add<SliderWithText>();
  labelled.slider = Kit::Slider(canvas, "Slider", {});
  // The range has to hold the 1234.5 set below. The label then shows it with a thousands
  // separator, two decimals and the unit.
  labelled.slider->SetRange(0, 2000);
  labelled.text = Kit::Body(canvas, "Value", {});
  labelled.unit = "km";
  game.Step();
  labelled.slider->SetValue(1234.5f);
  EXPECT_EQ(labelled.text->GetText(), "1,234.50 km");
}

TEST_F(Widgets, ASnapCentresARowWithinTheListsEnds) {
  const auto list = Kit::ScrollList(canvas, "List", {.size = {800, 600}});
  for (int row = 0; row < 20; ++row) Kit::ListRow(list->Content(), "Row");
  // Waits for the scroll to come to rest before anything is measured. Row 10 has enough rows on
  // both sides to reach the middle; the last row has none below it, so the list stops at its
  // greatest offset.
  const auto snapTo = [&](int row) {
    list->Content().Child(row).Add<MakeMeVisibleInScroll>().SnapMe();
    game.Wait(2);
  };
  snapTo(10);
  EXPECT_NEAR(list->Content().Child(10).Position().y, list->GetNode().Position().y, 0.01);
  snapTo(19);
  EXPECT_EQ(list->Offset(), list->MaxOffset());
}

TEST_F(Widgets, ClipsAreDrawnByWeightAndFireworksClearUp) {
  Node& effect = *Kit::Group(canvas, "Effect");
  auto& player = effect.Add<ClipPlayer>().AddClip(Clip("rare", 1)).AddClip(Clip("common", 1));
  auto& helper = effect.Add<EffectsHelper>();
  int rare = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    // Weights go with the names by position: 1 of 4 gives about 250 "rare" in 1000 draws. The
    // standard deviation is near 14, so the tolerance of 50 leaves room for chance. "never" has no
    // clip on the player, and its weight of 0 keeps it from being chosen.
    helper.PlayAnimProb({{"rare", "never", "common"}, {1, 0, 3}});
    rare += player.IsPlaying("rare");
  }
  EXPECT_NEAR(rare, 250, 50);

  auto& fireworks = effect.Add<FireworksSystem>();
  game.Wait(1);
  EXPECT_GT(effect.ChildCount(), 1);
  fireworks.SetEnabled(false);
  game.Wait(1);
  // Disabling must also remove the children that the fireworks added to this node, not just stop
  // new ones.
  EXPECT_EQ(effect.ChildCount(), 0);
}

TEST_F(Widgets, TheScreensShapeIsDecidedOnce) {
  // The height falls from 2.22 to 1.78 times the width, yet both passes expect the same type and
  // extra height, so the second call must not decide again.
  for (const Vec2 size : {Vec2(1080, 2400), Vec2(1080, 1920)}) {
    Screen::SetSize(size);
    UniversalUISystem::SetScreenScaleType();
    EXPECT_EQ(UniversalUISystem::ScreenScaleType(), UniversalUISystem::eScreenScaleType::WidthPerfect);
    EXPECT_NEAR(UniversalUISystem::ExtraHeight(), 121.2, 0.01);
  }
}

}  // namespace
}  // namespace Quindle
