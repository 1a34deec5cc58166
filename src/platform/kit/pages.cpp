/*
 * Builds page-sized furniture from the kit's smaller pieces. Each function adds its nodes under
 * the given parent and returns the outermost one, so that a caller can go on adding to it. Ground
 * and header also carry a PointerTarget, which keeps taps from what lies beneath.
 */
#include "platform/kit/pages.h"

#include "platform/kit/effects.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"
#include "platform/ui/pointer.h"
#include "platform/ui/safe_area.h"

namespace Quindle::Kit {

Ref<Node> SafeGroup(Parent parent, std::string_view name) {
  Ref<Node> group = Group(parent, name);
  group->Add<SafeArea>().Arrange();
  return group;
}

Ref<Image> PageBackground(Parent parent, std::string_view name) {
  Ref<Image> ground = Picture(parent, name, "kit/page", Fill());
  ground->fit = Image::Fit::Stretch;
  ground->GetNode().Add<PointerTarget>();
  const Ref<Image> prints = Picture(ground, "Prints", "kit/paws", Fill());
  prints->fit = Image::Fit::Tile;
  prints->color.a = 0.08f;
  return ground;
}

Ref<Image> PageHeader(Parent parent, std::string_view name, const Label& title, Tone tone, float height) {
  // The margin of -8 widens the band by 16, so it runs 8 past the page at each side.
  Ref<Image> band = Picture(parent, name, ToneSprite("header", tone), TopBand(height, 0, -8));
  band->GetNode().Add<PointerTarget>();
  FaceLabel(band, tone, BottomBand(120, 54, 180), title, 88);
  return band;
}

Ref<Node> EmptyState(Parent parent, std::string_view name, std::string_view icon, const Label& message,
                     const Place& place) {
  // The card comes first because its actual height sets the rest: at 520 the icon's centre is 156
  // below the top and the label starts at about 281.
  Node& card = Shape(parent, name, "kit/well", place, {760, 520})->GetNode();
  const float height = card.Size().y;
  const Vec2 iconAt(0, -height * 0.3f);
  Glow(card, "Glow", {.at = iconAt, .size = Vec2(height * 0.64f), .anchor = Top}, Color::White());
  Bob(Picture(card, "Icon", icon, {.at = iconAt, .size = Vec2(height * 0.34f), .anchor = Top}));
  Body(card, "Label", Fill(44, height * 0.54f, 44, 32), message, {.size = 52});
  return card;
}

}  // namespace Quindle::Kit
