/*
 * Creates the kit's texts, all of them through MakeText, which settles the rectangle, size and
 * colour and then sets the label. The white styles pass its result through Outlined; the brown
 * ones use it as it is. Paragraph adjusts a Body text further, so a change to MakeText or Body
 * reaches it too.
 */
#include "platform/kit/texts.h"

#include "platform/kit/hooks.h"
#include "platform/ui/layout.h"

namespace Quindle::Kit {
namespace {

constexpr float SIDE_MARGIN = 30;
constexpr float LINE_ROOM = 1.3f;

// Takes the place by value because it may have to alter it before the node is made.
Ref<Text> MakeText(Parent parent, std::string_view name, Place place, const Label& label, const TextStyle& style,
                   float usualSize, Color usualColor) {
  const Ref<LinearLayout> line = parent->Get<LinearLayout>();
  // In a row, or in a layout that fits its own width, an open width has to come from the text
  // itself. Stretching it over the parent would work against that layout.
  const bool takesOwnWidth =
      place.LeavesOpen(0) && line && (line->direction == LinearLayout::Direction::Row || line->fitWidth);
  // Only a text centred on its parent can take the parent's width without moving. With another
  // anchor or an x offset the width stays 0 and the text runs from its position. An existing
  // vertical stretch is kept.
  if (place.LeavesOpen(0) && !takesOwnWidth && place.at.x == 0 && AnchorPoint(place.anchor).x == 0.5f) {
    place.stretch = place.Stretches(1) ? Stretch::Both : Stretch::Wide;
    place.size.x = -2 * SIDE_MARGIN;
  }

  const float size = style.size > 0 ? style.size : usualSize;
  // An open height gets one line with some room: at size 48 that is 62.4. The width of 0 leaves an
  // open side at 0.
  Node& node = *Group(parent, name, place, {0, size * LINE_ROOM});
  Text& text = node.Add<Text>("", TextFormat{.size = size, .align = style.align});
  text.color = style.color.value_or(usualColor);
  if (takesOwnWidth) node.Add<FitToText>(FitToText::Sides::Width);
  SetLabel(text, label);
  return text;
}

Ref<Text> Outlined(Ref<Text> text, const TextStyle& style) {
  // Small type needs a relatively thicker line to stand out.
  text->format.outline = text->format.size < 56 ? 0.11f : 0.09f;
  text->format.drop = 0.055f;
  // Follows the tone beneath when the style names one, so that the outline looks like a darker
  // part of that surface.
  text->format.outlineColor = style.on ? Shade(*style.on) : NIGHT;
  return text;
}

}  // namespace

Ref<Text> Title(Parent parent, std::string_view name, const Place& place, const Label& label, const TextStyle& style) {
  return Outlined(MakeText(parent, name, place, label, style, 80, Color::White()), style);
}

Ref<Text> Caption(Parent parent, std::string_view name, const Place& place, const Label& label,
                  const TextStyle& style) {
  return Outlined(MakeText(parent, name, place, label, style, 44, Color::White()), style);
}

Ref<Text> Number(Parent parent, std::string_view name, const Place& place, const Label& label, const TextStyle& style) {
  Ref<Text> text = Outlined(MakeText(parent, name, place, label, style, 60, Color::White()), style);
  text->format.wrap = false;
  return text;
}

Ref<Text> Heading(Parent parent, std::string_view name, const Place& place, const Label& label,
                  const TextStyle& style) {
  return MakeText(parent, name, place, label, style, 58, INK);
}

Ref<Text> Body(Parent parent, std::string_view name, const Place& place, const Label& label, const TextStyle& style) {
  return MakeText(parent, name, place, label, style, 48, INK);
}

Ref<Text> Note(Parent parent, std::string_view name, const Place& place, const Label& label, const TextStyle& style) {
  return MakeText(parent, name, place, label, style, 38, SOFT_INK);
}

Ref<Text> Paragraph(Parent parent, std::string_view name, const Place& place, const Label& label,
                    const TextStyle& style) {
  Ref<Text> text = Body(parent, name, place, label, style);
  // A minimum scale of 1 rules out shrinking, so the node has to grow with its lines instead.
  text->format.minScale = 1;
  Node& node = text->GetNode();
  // MakeText has already added a FitToText if the text takes its own width. That one is extended
  // to both sides; otherwise the width comes from the place and only the height follows the text.
  if (const Ref<FitToText> fit = node.Get<FitToText>()) {
    fit->sides = FitToText::Sides::Both;
  } else {
    node.Add<FitToText>(FitToText::Sides::Height);
  }
  return text;
}

Ref<Text> FaceLabel(Parent piece, Tone tone, const Place& place, const Label& label, float size) {
  // Heading does not read the tone in the style, as only Outlined does, so passing it for cream
  // has no effect.
  return (tone == Cream ? Heading : Title)(piece, "Label", place, label, {.size = size, .on = tone});
}

void SetLabel(Text& text, const Label& label) {
  // A text id is handed to the hook with its Text. Without a hook, or for a plain label, the value
  // itself is shown, so an id then appears as written.
  if (const auto& bind = Hooks::Instance().bindText; bind && label.isTextId) {
    bind(text, label.value);
  } else {
    text.SetText(label.value);
  }
}

Ref<Text> LabelOf(Parent piece) { return PartOf(piece, "Label")->Get<Text>(); }

}  // namespace Quindle::Kit
