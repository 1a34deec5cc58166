// Buttons. All squash under the finger, play the click sound, and turn grey while not interactable.
// Their parts lie under the button's node: reach them with LabelOf and IconOf.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle::Kit {

// Usually 460 x 160; the type grows with the height. With `icon`, that sprite stands left of the label.
Ref<Quindle::Button> Button(Parent parent, std::string_view name, Tone tone, const Place& place,
                            const Label& label = {}, std::string_view icon = {});

// "Play on (coin) 900": the parts are "Label", "Icon" and "Price". Label and icon may be empty.
Ref<Quindle::Button> PriceButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 const Label& label = {}, const Label& price = {}, std::string_view icon = "kit/coin");
Ref<Text> PriceOf(Parent button);

// A rounded square, usually 140 x 147, and a disc, usually 140 x 140, around a sprite.
Ref<Quindle::Button> IconButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                std::string_view icon);
Ref<Quindle::Button> RoundButton(Parent parent, std::string_view name, Tone tone, const Place& place,
                                 std::string_view icon);

// The red cross, by default on its parent's top right corner.
Ref<Quindle::Button> CloseButton(Parent parent, std::string_view name = "Close",
                                 const Place& place = {.at = {-36, -30}, .anchor = Anchor::TopRight});

// A bare sprite as a button.
Ref<Quindle::Button> PictureButton(Parent parent, std::string_view name, std::string_view sprite,
                                   const Place& place = {});

// Makes any piece (a card, a row, a tile, an empty group) a button over its whole rectangle.
Ref<Quindle::Button> Tappable(Parent piece);

// Makes a widget that was not made by the kit play the click sound.
void ClickOnTap(Pressable& widget);

}  // namespace Quindle::Kit
