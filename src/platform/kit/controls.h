// Pieces that hold a choice or a text of the player's.
#pragma once

#include "platform/kit/label.h"
#include "platform/kit/place.h"
#include "platform/kit/theme.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include <vector>

namespace Quindle::Kit {

struct TabEntry {
  std::string name;
  Label label;
};

// A strip of tabs, usually 900 x 130, of which exactly one is on: at first the first.
// tabs[i]->ShowWhileOn(panel) ties a panel to its tab.
std::vector<Ref<Toggle>> Tabs(Parent parent, std::string_view name, const Place& place,
                              const std::vector<TabEntry>& tabs);

// A sliding switch, usually 190 x 96. With `onMeansOff` (a mute switch) it looks lit while it is off.
Ref<Toggle> Switch(Parent parent, std::string_view name, const Place& place, bool onMeansOff = false);

// A card, usually 700 x 130, that turns green and gets a tick while it is on. Children: "On", "Label".
Ref<Toggle> Option(Parent parent, std::string_view name, const Place& place, const Label& label = {},
                   Ref<ToggleGroup> group = {});

// Usually 600 x 64, from 0 to 1.
Ref<Quindle::Slider> Slider(Parent parent, std::string_view name, const Place& place);

// Usually 700 x 116; one taller than 180 wraps its text. The limit is in characters.
Ref<InputField> TextField(Parent parent, std::string_view name, const Place& place, const Label& placeholder = {},
                          int characterLimit = 0);

}  // namespace Quindle::Kit
