/*
 * Builds the pieces that show amounts. Each one first places its node, falling back on a usual
 * size, then reads the height it really got and derives margins, icon and text sizes from it, so a
 * piece of another height keeps its proportions. The node must therefore be placed before anything
 * is put in it. Sizes are read once, while building.
 */
#include "platform/kit/indicators.h"

#include "platform/kit/buttons.h"
#include "platform/kit/surfaces.h"
#include "platform/kit/texts.h"

namespace Quindle::Kit {

PillParts Pill(Parent parent, std::string_view name, std::string_view icon, const Place& place, const Label& label,
               bool withPlus) {
  PillParts pill{.node = Shape(parent, name, "kit/pill", place, {300, 92})->GetNode()};
  const float height = pill.node->Size().y;
  // Keeps the text clear of the icon and the plus. At a height of 92 the left margin is 83 with an
  // icon and 28 without, and the right one 74 with a plus and 28 without.
  const Place room = Fill(height * (icon.empty() ? 0.3f : 0.9f), 0, height * (withPlus ? 0.8f : 0.3f), height * 0.1f);
  pill.label = Heading(pill.node, "Label", room, label, {.size = height * 0.56f});
  pill.label->format.wrap = false;
  // Larger than the pill on purpose: at a height of 92 it is 110 across with its centre 24 from
  // the left edge, so it sticks out by about 31.
  pill.icon =
      Picture(pill.node, "Icon", icon, {.at = {height * 0.26f, 2}, .size = Vec2(height * 1.2f), .anchor = Left});
  if (withPlus) {
    pill.plus = RoundButton(pill.node, "Plus", Green,
                            {.at = {-height * 0.34f, 2}, .size = Vec2(height * 0.84f), .anchor = Right}, "kit/plus");
    // Lets a tap land a little outside the disc, which is only 77 across in a pill 92 high.
    pill.plus->hitMargin = 16;
  }
  return pill;
}

Ref<Node> Badge(Parent parent, std::string_view name, const Label& label, const Place& place, Tone tone) {
  Node& badge = Shape(parent, name, ToneSprite("badge", tone), place, {68, 68})->GetNode();
  const float height = badge.Size().y;
  // Scales the border with the height, so that the corners keep their shape in a badge of another
  // size.
  badge.Get<Image>()->borderScale = height / 70;
  const Ref<Text> text =
      FaceLabel(badge, tone, Fill(height * 0.16f, 0, height * 0.16f, height * 0.05f), label, height * 0.58f);
  text->format.wrap = false;
  // Thins the outline that FaceLabel has already set, so this has to follow that call.
  text->format.outline *= 0.7f;
  text->format.drop = 0;
  return badge;
}

// At a height of 64 the rim is 6.4 and the fill 48.6 thick, which leaves 9 below it. The travel
// starts 30.7 from each end, so at 0 the fill is a disc 48.6 wide.
Ref<Quindle::Slider> ProgressBar(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 const Label& label) {
  Node& track = Shape(parent, name, "kit/track", place, {600, 64})->GetNode();
  const float height = track.Size().y;
  const float rim = height * 0.1f;
  const float thickness = height * 0.76f;
  track.Get<Image>()->borderScale = height / 70;

  // The fill overhangs its travel by a round end at each side, so that a small value is a disc rather than a sliver.
  const Ref<Node> travel =
      Group(track, "Travel", Fill(rim + thickness / 2, rim, rim + thickness / 2, height - rim - thickness));
  const Ref<Image> fill = Picture(travel, "Fill", ToneSprite("bar", tone), Fill(-thickness / 2, 0, -thickness / 2, 0));
  fill->borderScale = thickness / 54;
  Number(track, "Label", Fill(rim, -rim, rim, 0), label, {.size = height * 0.62f});

  auto& bar = track.Add<Quindle::Slider>(fill->GetNode());
  // Without this a drag could change the value, and the bar would keep taps from what lies behind
  // it.
  bar.blocksPointer = bar.interactable = false;
  return bar;
}

TileParts RewardTile(Parent parent, std::string_view name, std::string_view icon, const Place& place,
                     const Label& amount, Tone tone) {
  TileParts tile{.node = Shape(parent, name, ToneSprite("card", tone), place, {200, 210})->GetNode()};
  const float height = tile.node->Size().y;
  tile.icon = Picture(tile.node, "Icon", icon, Fill(height * 0.1f, height * 0.09f, height * 0.1f, height * 0.24f));
  // At a height of 210 this band reaches 73 above the bottom while the icon begins at 50, so the
  // number overlaps the icon's foot.
  tile.amount =
      Number(tile.node, "Label", BottomBand(height * 0.3f, height * 0.05f, 12), amount, {.size = height * 0.25f});
  return tile;
}

TileParts IconCount(Parent parent, std::string_view name, std::string_view icon, const Place& place,
                    const Label& amount) {
  TileParts tile{.node = Group(parent, name, place, {160, 160})};
  const float height = tile.node->Size().y;
  tile.icon = Picture(tile.node, "Icon", icon, Fill(0, 0, 0, height * 0.1f));
  // The negative offset hangs the number about 10 below a node 160 high, so leave room under it.
  tile.amount =
      Number(tile.node, "Label", BottomBand(height * 0.4f, -height * 0.06f), amount, {.size = height * 0.34f});
  return tile;
}

}  // namespace Quindle::Kit
