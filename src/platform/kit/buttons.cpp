/*
 * Builds the kit's buttons. Blank makes the toned shape, makes it tappable and ties its look to
 * whether it is interactable; the public functions then add a lone label, a centred icon or a
 * FaceRow of icon and texts. The parts are found again by their node names, "Label", "Price" and
 * "Icon", so those names must stay the same where parts are made and where they are sought.
 */
#include "platform/kit/buttons.h"

#include <algorithm>

#include "platform/kit/hooks.h"
#include "platform/kit/lists.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"

namespace Quindle::Kit {
namespace {

constexpr Vec2 BUTTON_SIZE{460, 160};
// As shares of a button's height. Its face sits above the middle, on a lip.
constexpr float TYPE_SIZE = 0.46f;
constexpr float FACE_LIFT = 0.055f;
constexpr float END_MARGIN = 0.22f;

// Looks the parts up at each call, since Blank registers this before any part exists and not every
// button has all three. Enabling restores the tone the button was made with.
void ShowEnabled(Node& button, std::string_view shape, Tone tone, bool enabled) {
  const Tone shown = enabled ? tone : Grey;
  button.Get<Image>()->SetSprite(ToneSprite(shape, shown));
  for (const char* part : {"Label", "Price"}) {
    if (const Ref<Node> text = PartOf(button, part)) text->Get<Text>()->format.outlineColor = Shade(shown);
  }
  if (const Ref<Node> icon = PartOf(button, "Icon")) icon->Get<Image>()->grey = !enabled;
}

Ref<Quindle::Button> Blank(Parent parent, std::string_view name, std::string_view shape, Tone tone, const Place& place,
                           Vec2 usualSize) {
  Node& node = Shape(parent, name, ToneSprite(shape, tone), place, usualSize)->GetNode();
  Ref<Quindle::Button> button = Tappable(node);
  // The callback keeps `shape` as a view, not a copy, so the characters must outlive the button.
  // The callers here pass string literals.
  button->onInteractableChanged.Add(node,
                                    [&node, shape, tone](bool enabled) { ShowEnabled(node, shape, tone, enabled); });
  return button;
}

// Measures the button after its place is applied, so the icon follows a custom size. On 140 x 147
// it is 92.4 square, from the shorter side, and sits 5.88 above the middle.
Ref<Quindle::Button> AroundIcon(Ref<Quindle::Button> button, std::string_view icon) {
  const Vec2 size = button->GetNode().Size();
  Picture(button, "Icon", icon, {.at = {0, size.y * 0.04f}, .size = Vec2(std::min(size.x, size.y) * 0.66f)});
  return button;
}

// A button's face, with an icon and texts side by side. Texts shrink to their share of the width.
class FaceRow {
 public:
  // A button of 460 x 160 keeps 35.2 free at each end, which leaves 389.6 of room, and its row is
  // lifted by 8.8. The initialisers use one another, so m_size must be declared before m_room and
  // m_row.
  FaceRow(Node& button, Tone tone)
      : m_tone(tone),
        m_size(button.Size()),
        m_room(m_size.x - 2 * END_MARGIN * m_size.y),
        m_row(*Row(button, "Face", {.at = {0, m_size.y * FACE_LIFT}, .stretch = Stretch::Both}, m_size.y * 0.08f)) {}

  float IconSide() const { return m_size.y * 0.56f; }
  void AddIcon(std::string_view sprite) { Picture(m_row, "Icon", sprite, {.size = Vec2(IconSide())}); }

  // Caps the text's width at its share of what the icon leaves. At 460 x 160 the icon takes 89.6
  // and the spacing 12.8, leaving 287.2, so a share of 0.6 allows 172.32.
  void AddText(std::string_view name, const Label& label, float share, bool besideIcon) {
    const Ref<Text> text = FaceLabel(m_row, m_tone, {}, label, m_size.y * TYPE_SIZE * 0.92f);
    // Kept to one line, so a long text meets the width limit instead of breaking into a second
    // line.
    text->format.wrap = false;
    // ShowEnabled and PriceOf find the text by this name.
    text->GetNode().SetName(std::string(name));
    text->GetNode().Get<FitToText>()->maxWidth = (m_room - (besideIcon ? IconSide() + m_row.spacing : 0)) * share;
  }

 private:
  Tone m_tone;
  Vec2 m_size;
  float m_room;
  LinearLayout& m_row;
};

}  // namespace

Ref<Quindle::Button> Button(Parent parent, std::string_view name, Tone tone, const Place& place, const Label& label,
                            std::string_view icon) {
  Ref<Quindle::Button> button = Blank(parent, name, "button", tone, place, BUTTON_SIZE);
  if (icon.empty()) {
    const float height = button->GetNode().Size().y;
    const float end = height * END_MARGIN;
    // For a height of 160 the insets are 16.8 and 34.4; half their difference is the 8.8 by which
    // FaceRow lifts its row, so labels with and without an icon sit level.
    FaceLabel(button, tone, Fill(end, height * (0.16f - FACE_LIFT), end, height * (0.16f + FACE_LIFT)), label,
              height * TYPE_SIZE);
  } else {
    FaceRow face(button->GetNode(), tone);
    face.AddIcon(icon);
    face.AddText("Label", label, 1, true);
  }
  return button;
}

Ref<Quindle::Button> PriceButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 const Label& label, const Label& price, std::string_view icon) {
  Ref<Quindle::Button> button = Blank(parent, name, "button", tone, place, BUTTON_SIZE);
  FaceRow face(button->GetNode(), tone);
  // The parts are added in reading order: label, icon, price. The label is made even when empty,
  // and its emptiness at this moment decides whether the price may use the full width or 0.38 of
  // it.
  face.AddText("Label", label, 0.6f, !icon.empty());
  if (!icon.empty()) face.AddIcon(icon);
  face.AddText("Price", price, label.value.empty() ? 1 : 0.38f, !icon.empty());
  return button;
}

// Only for a button that has a "Price" part, as PriceButton makes; the result of the search is
// used unchecked.
Ref<Text> PriceOf(Parent button) { return PartOf(button, "Price")->Get<Text>(); }

Ref<Quindle::Button> IconButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                std::string_view icon) {
  return AroundIcon(Blank(parent, name, "square", tone, place, {140, 147}), icon);
}

Ref<Quindle::Button> RoundButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 std::string_view icon) {
  return AroundIcon(Blank(parent, name, "round", tone, place, {140, 140}), icon);
}

Ref<Quindle::Button> CloseButton(Parent parent, std::string_view name, const Place& place) {
  Ref<Quindle::Button> button = AroundIcon(Blank(parent, name, "round", Red, place, {124, 124}), "kit/close");
  button->hitMargin = 16;
  return button;
}

Ref<Quindle::Button> PictureButton(Parent parent, std::string_view name, std::string_view sprite, const Place& place) {
  Image& image = *Picture(parent, name, sprite, place);
  Ref<Quindle::Button> button = Tappable(image);
  // There is no toned shape to swap here, so the sprite itself is greyed.
  button->onInteractableChanged.Add(image, [&image](bool enabled) { image.grey = !enabled; });
  return button;
}

// Adds the button to the piece's own node and gives it the click, but no disabled look: Blank and
// PictureButton each add theirs, and other callers have to do the same if they want one.
Ref<Quindle::Button> Tappable(Parent piece) {
  auto& button = piece->Add<Quindle::Button>();
  ClickOnTap(button);
  return button;
}

void ClickOnTap(Pressable& widget) {
  widget.onTapped.Add(widget, [] {
    // The hook is read at each tap, so one set later also reaches widgets made earlier, and an
    // empty one means silence.
    if (const auto& play = Hooks::Instance().playClick) play();
  });
}

}  // namespace Quindle::Kit
