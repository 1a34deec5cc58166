/*
 * Makes the images that the rest of the kit is built on. Picture and Shape both create a node
 * through Group and put an Image on it; they differ in whether an open side takes its length from
 * the sprite or from the caller. The named surfaces supply sprites and sizes to these two, except
 * Dim, which is a plain colour.
 */
#include "platform/kit/surfaces.h"

#include "platform/kit/texts.h"
#include "platform/ui/pointer.h"

namespace Quindle::Kit {
namespace {

constexpr Color DUSK = Color::Hex(0x120c36);
// Enough to cover the screen while a popup slides or shrinks.
constexpr float DIM_REACH = 3000;

// Wraps the making of an image, so that a surface can gain its PointerTarget and be returned in
// one expression.
Ref<Image> StoppingTaps(Ref<Image> image) {
  image->GetNode().Add<PointerTarget>();
  return image;
}

// The tail's art lies over the bubble's outline, which is further in at the bottom, above the shadow.
void AddTail(Parent bubble, Anchor side) {
  constexpr float OVERHANG = 14;
  constexpr float BOTTOM_OVERHANG = 7;
  constexpr float CORNER_INSET = 100;
  // Maps each fraction from 0 to 1 onto -1 to 1, so that the signs give the direction: Bottom
  // becomes (0, -1) and BottomRight (1, -1).
  const Vec2 outward = AnchorPoint(side) * 2.f - 1.f;
  // A side tail only moves out by 14. At the top or bottom a corner tail also moves 100 inwards:
  // BottomRight gives (-100, -7), while Bottom stays in the middle at (0, -7).
  const Vec2 at = outward.y == 0 ? outward * OVERHANG
                                 : Vec2(-outward.x * CORNER_INSET, outward.y > 0 ? OVERHANG : -BOTTOM_OVERHANG);
  Node& tail = Picture(bubble, "Tail", "kit/bubble_tail", {.at = at, .anchor = side})->GetNode();
  // Unrotated, the tail serves the bottom; the top turns it by 180, left and right by -90 and 90.
  // Centre has no direction, so its tail exists but is inactive.
  tail.SetLocalRotation(outward.y > 0 ? 180 : outward.y < 0 ? 0 : 90 * outward.x).SetActive(side != Centre);
}

}  // namespace

Ref<Image> Picture(Parent parent, std::string_view name, std::string_view sprite, const Place& place) {
  const Sprite picture = sprite.empty() ? Sprite() : Sprite::Named(sprite);
  Vec2 usualSize = picture.Size();
  // With one side given, the other keeps the proportions.
  if (picture && place.stretch == Stretch::None && place.LeavesOpen(0) != place.LeavesOpen(1)) {
    // The given side scales both: a 200 x 100 sprite with a height of 50 gets a usual size of 100
    // x 50, from which Put takes the open width. An empty sprite has no proportions to keep and
    // skips this.
    const int given = place.LeavesOpen(0) ? 1 : 0;
    usualSize *= place.size[given] / usualSize[given];
  }
  return Group(parent, name, place, usualSize)->Add<Image>(picture);
}

Ref<Image> Shape(Parent parent, std::string_view name, std::string_view sprite, const Place& place, Vec2 usualSize) {
  return Group(parent, name, place, usualSize)->Add<Image>(sprite);
}

Ref<Image> Background(Parent parent, std::string_view name, std::string_view sprite) {
  Ref<Image> image = Picture(parent, name, sprite, Fill());
  image->fit = Image::Fit::Cover;
  return image;
}

Ref<Image> Panel(Parent parent, std::string_view name, Tone tone, const Place& place) {
  return StoppingTaps(Shape(parent, name, ToneSprite("panel", tone), place, {920, 1000}));
}

Ref<Image> Paper(Parent parent, std::string_view name, const Place& place) {
  return StoppingTaps(Shape(parent, name, "kit/paper", place, {840, 860}));
}

Ref<Image> Well(Parent parent, std::string_view name, const Place& place) {
  return Shape(parent, name, "kit/well", place, {740, 220});
}

Ref<Image> DarkWell(Parent parent, std::string_view name, const Place& place) {
  return Shape(parent, name, "kit/well_dark", place, {740, 220});
}

Ref<Image> Card(Parent parent, std::string_view name, Tone tone, const Place& place) {
  return Shape(parent, name, ToneSprite("card", tone), place, {740, 220});
}

Ref<Image> Ribbon(Parent parent, std::string_view name, Tone tone, const Place& place, const Label& label) {
  constexpr Vec2 USUAL_SIZE{720, 170};
  Ref<Image> ribbon = Shape(parent, name, ToneSprite("ribbon", tone), place, USUAL_SIZE);
  // Read from the placed node, so it holds for given, usual and stretched heights alike. A ribbon
  // 85 high has a scale of 0.5, which halves its borders, its label's margins and the type size,
  // from 80 to 40.
  const float scale = ribbon->GetNode().Size().y / USUAL_SIZE.y;
  ribbon->borderScale = scale;
  FaceLabel(ribbon, tone, Fill(92 * scale, 14 * scale, 92 * scale, 44 * scale), label, 80 * scale);
  return ribbon;
}

Ref<Image> Bubble(Parent parent, std::string_view name, const Place& place, const Label& label, Anchor tail) {
  Ref<Image> bubble = Shape(parent, name, "kit/bubble", place, {640, 220});
  AddTail(bubble, tail);
  Body(bubble, "Label", Fill(34, 20, 34, 30), label);
  return bubble;
}

Ref<Image> Dim(Parent parent, std::string_view name, float opacity) {
  // A negative margin grows the rectangle: 3000 past each edge adds 6000 to the parent's width and
  // height.
  return StoppingTaps(Group(parent, name, Fill(-DIM_REACH))->Add<Image>(DUSK.WithAlpha(opacity)));
}

Ref<Image> IconOf(Parent piece) { return PartOf(piece, "Icon")->Get<Image>(); }

}  // namespace Quindle::Kit
