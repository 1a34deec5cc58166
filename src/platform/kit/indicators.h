// Pieces that show an amount.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quindle::Kit {

struct PillParts {
  Ref<Node> node;
  Ref<Image> icon;
  Ref<Text> label;
  Ref<Quindle::Button> plus;  // none without `withPlus`
};

// A cream counter, usually 300 x 92, with its icon over the left end. With "kit/clock" it is a timer.
PillParts Pill(Parent parent, std::string_view name, std::string_view icon, const Place& place, const Label& label = {},
               bool withPlus = false);

// A count in a disc, usually 68 x 68, on its parent's top right corner; a wider one is a tag.
// The text is its first child.
Ref<Node> Badge(Parent parent, std::string_view name, const Label& label = {},
                const Place& place = {.at = {-12, -12}, .anchor = Anchor::TopRight}, Tone tone = Tone::Red);

// A bar, usually 600 x 64, that shows its value from 0 to 1 and takes no input. It has a "Label".
Ref<Quindle::Slider> ProgressBar(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 const Label& label = {});

struct TileParts {
  Ref<Node> node;
  Ref<Image> icon;
  Ref<Text> amount;
};

// A reward on a card, usually 200 x 210.
TileParts RewardTile(Parent parent, std::string_view name, std::string_view icon, const Place& place = {},
                     const Label& amount = {}, Tone tone = Tone::Gold);

// The same without the card, usually 160 x 160: a goal, or a reward in a well. Children: "Icon", "Label".
TileParts IconCount(Parent parent, std::string_view name, std::string_view icon, const Place& place = {},
                    const Label& amount = {});

}  // namespace Quindle::Kit
