/*
 * Assembles tabs, switches, options, sliders and text fields from the kit's shapes and texts, then
 * adds the component that gives each its behaviour. Tabs, switches and options share AddToggle.
 * Tabs and switches set their first look by hand and leave later ones to a callback on the value,
 * so the two must agree.
 */
#include "platform/kit/controls.h"

#include "platform/kit/buttons.h"
#include "platform/kit/indicators.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"

namespace Quindle::Kit {
namespace {

constexpr float TAB_GAP = 10;
constexpr float WRAPPING_FIELD_HEIGHT = 180;

// A disabled toggle fades as a whole to half opacity instead of turning grey, which leaves its on
// or off look readable.
Toggle& AddToggle(Node& node, bool on = false) {
  auto& toggle = node.Add<Toggle>(on);
  ClickOnTap(toggle);
  toggle.onInteractableChanged.Add(node, [&node](bool enabled) { node.SetAlpha(enabled ? 1 : 0.5f); });
  return toggle;
}

Toggle& AddTab(Node& node, const Label& label, bool on) {
  const float height = node.Size().y;
  Image& face = node.Add<Image>();
  Text& text = *FaceLabel(node, Blue, Fill(22, height * 0.08f, 22, height * 0.2f), label, height * 0.44f);
  const auto show = [&face, &text](bool chosen) {
    face.SetSprite(ToneSprite("square", chosen ? Gold : Blue));
    text.format.outlineColor = Shade(chosen ? Gold : Blue);
  };
  // The toggle gets its starting value before the callback is added below, so the first look has
  // to be set here.
  show(on);
  Toggle& toggle = AddToggle(node, on);
  toggle.onValueChangedBuiltIn.Add(node, show);
  return toggle;
}

}  // namespace

// Divides the strip evenly by anchors: of three tabs the second spans 1/3 to 2/3. The outer edges
// keep a gap of 10, and neighbours give 5 each, so the gaps between are 10 too. The first tab
// starts chosen; an empty list leaves a bare strip.
std::vector<Ref<Toggle>> Tabs(Parent parent, std::string_view name, const Place& place,
                              const std::vector<TabEntry>& tabs) {
  Node& strip = Shape(parent, name, "kit/well_dark", place, {900, 130})->GetNode();
  auto& group = strip.Add<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  for (const TabEntry& tab : tabs) {
    // Being a float, the index makes the divisions below fractional; with whole numbers nearly
    // every anchor would come out as 0.
    const float index = toggles.size();
    Node& node = strip.AddChild(tab.name).SetAnchors({index / tabs.size(), 0}, {(index + 1) / tabs.size(), 1});
    node.SetOffsets({toggles.empty() ? TAB_GAP : TAB_GAP / 2, TAB_GAP / 2},
                    {&tab == &tabs.back() ? -TAB_GAP : -TAB_GAP / 2, -TAB_GAP});
    toggles.emplace_back(AddTab(node, tab.label, toggles.empty()))->SetGroup(group);
  }
  return toggles;
}

// With `onMeansOff` the picture is the reverse of the value: the toggle is off while the switch
// looks lit, as suits a setting such as "muted" shown as sound.
Ref<Toggle> Switch(Parent parent, std::string_view name, const Place& place, bool onMeansOff) {
  const Ref<Image> track = Shape(parent, name, "kit/track", place, {190, 96});
  Node& node = track->GetNode();
  const Vec2 size = node.Size();
  track->borderScale = size.y / 70;
  const Ref<Image> light = Picture(node, "Light", ToneSprite("bar", Green),
                                   Fill(size.y * 0.09f, size.y * 0.09f, size.y * 0.09f, size.y * 0.12f));
  light->borderScale = track->borderScale * 1.1f;
  Node& knob = Picture(node, "Knob", ToneSprite("round", Cream), {.size = Vec2(size.y * 1.08f)})->GetNode();

  // At 190 x 96 the knob's centre travels 47 to each side of the middle.
  const float reach = (size.x - size.y) / 2;
  const auto pose = [light, &knob, reach](float lit) {
    light->GetNode().SetAlpha(lit);
    knob.SetAnchoredPosition({Lerp(-reach, reach, lit), 0});
  };
  // The toggle starts off, and off looks lit exactly when onMeansOff is true.
  pose(onMeansOff);
  Toggle& toggle = AddToggle(node);
  toggle.onValueChangedBuiltIn.Add(knob, [light, &knob, pose, onMeansOff](bool on) {
    // Ends a slide still under way, so that two do not move the knob at once. The new one starts
    // from the light's present alpha, so a quick second tap turns back from where the knob is,
    // without a jump.
    Tween::CancelAll(knob);
    Tween::Value(knob, light->GetNode().Alpha(), on != onMeansOff, 0.14f, pose)
        .SetEase(Ease::OutCubic)
        .SetClock(Clock::Real);
  });
  return toggle;
}

Ref<Toggle> Option(Parent parent, std::string_view name, const Place& place, const Label& label,
                   Ref<ToggleGroup> group) {
  Node& node = Shape(parent, name, ToneSprite("card", Cream), place, {700, 130})->GetNode();
  Node& chosen = Card(node, "On", Green, Fill())->GetNode();
  Picture(chosen, "Tick", "kit/tick", {.at = {-70, 6}, .size = {76, 76}, .anchor = Right});
  // The label belongs to the row and not to the "On" card, so it stays when that card is hidden.
  // It is added after the card so that the green does not cover it.
  Heading(node, "Label", Fill(110, 8, 110, 20), label, {.size = 54});
  Toggle& toggle = AddToggle(node).ShowWhileOn(chosen);
  toggle.SetGroup(std::move(group));
  return toggle;
}

// A progress bar made interactive: it gains a handle inside the bar's "Travel" child, whose name
// must match what ProgressBar creates, and the pointer is switched on for it.
Ref<Quindle::Slider> Slider(Parent parent, std::string_view name, const Place& place) {
  Ref<Quindle::Slider> slider = ProgressBar(parent, name, Green, place);
  Node& node = slider->GetNode();
  slider->SetHandle(
      Picture(node.Child("Travel"), "Handle", ToneSprite("round", Cream), {.size = Vec2(node.Size().y * 1.5f)})
          ->GetNode());
  slider->blocksPointer = slider->interactable = true;
  slider->hitMargin = 24;
  return slider;
}

Ref<InputField> TextField(Parent parent, std::string_view name, const Place& place, const Label& placeholder,
                          int characterLimit) {
  Node& node = Shape(parent, name, "kit/field", place, {700, 116})->GetNode();
  Node& window = *Group(node, "Window", Fill(26, 14, 26, 8));
  window.Add<ClipRect>();

  const TextStyle style{.size = 50, .align = TextAlign::Left};
  const Ref<Text> hint = Note(window, "Placeholder", Fill(8), placeholder, style);
  const Ref<Text> text = Body(window, "Text", Fill(8), {}, style);
  // Typed text keeps its size instead of shrinking to fit; what runs past the window is clipped.
  text->format.minScale = 1;
  // The usual height of 116 gives a single line, and so does exactly 180; only a taller field
  // wraps, with text and placeholder both starting at the top.
  text->format.wrap = node.Size().y > WRAPPING_FIELD_HEIGHT;
  if (text->format.wrap) text->format.verticalAlign = hint->format.verticalAlign = VerticalAlign::Top;
  // A child of the text, so it shares the text's coordinates and is clipped with it.
  Node& caret = *Group(text, "Caret", {.size = {4, 56}});
  caret.Add<Image>(Shade(Blue));

  auto& field = node.Add<InputField>(text, caret, hint->GetNode());
  field.characterLimit = characterLimit;
  field.selectionColor = Shade(Blue).WithAlpha(0.35f);
  return field;
}

}  // namespace Quindle::Kit
