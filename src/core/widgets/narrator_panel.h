// The pup with a speech bubble, through which both tutorials speak.
#pragma once

#include <string_view>

#include "platform/kit/place.h"

namespace Quindle {

// Adds a hidden panel across the canvas, which pops in when shown. "Speech/Words" has the TypingTextEffect, and
// "Speech/More" is the paw that asks for a tap.
Node& AddNarratorPanel(Node& parent, std::string_view name, float y, Kit::Anchor anchor, float height);

}  // namespace Quindle
