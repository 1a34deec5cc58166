// Pictures, and the surfaces that other pieces lie on.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/image.h"

namespace Quindle::Kit {

// A sprite at its own size, or fitted into the given one with its proportions kept. A nine-slice
// sprite is stretched instead. An empty sprite name shows nothing until the behaviour sets one.
Ref<Image> Picture(Parent parent, std::string_view name, std::string_view sprite, const Place& place = {});

// A sprite whose open sides come from `usualSize`: what the other pieces are made of.
Ref<Image> Shape(Parent parent, std::string_view name, std::string_view sprite, const Place& place, Vec2 usualSize);

// A sprite that covers the whole parent, cropped rather than distorted.
Ref<Image> Background(Parent parent, std::string_view name, std::string_view sprite);

// A thick glossy frame, and the cream sheet that lies in it. Taps do not pass through either.
Ref<Image> Panel(Parent parent, std::string_view name, Tone tone, const Place& place);
Ref<Image> Paper(Parent parent, std::string_view name, const Place& place);

// A hollow in paper, and one in a coloured surface.
Ref<Image> Well(Parent parent, std::string_view name, const Place& place);
Ref<Image> DarkWell(Parent parent, std::string_view name, const Place& place);

// A raised, pale card that takes brown text.
Ref<Image> Card(Parent parent, std::string_view name, Tone tone, const Place& place);

// A title banner, usually 720 x 170.
Ref<Image> Ribbon(Parent parent, std::string_view name, Tone tone, const Place& place, const Label& label = {});

// A speech bubble with the children "Tail" and "Label". `tail` is the side or corner that it speaks from.
Ref<Image> Bubble(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                  Anchor tail = Anchor::Bottom);

// Darkens everything drawn before it and swallows its taps. It reaches well past its parent's edges.
Ref<Image> Dim(Parent parent, std::string_view name = "Dim", float opacity = 0.74f);

// The picture named "Icon" in a button, pill or tile.
Ref<Image> IconOf(Parent piece);

}  // namespace Quindle::Kit
