// What a person sees at a glance, in one line: for the messages of steps that found no way on.
#pragma once

#include <string>

#include "driver/harness.h"

namespace Quindle {

// The scene, the popups, a cover, the tutorials' pointers, talk and dark layer, and the controls in reach.
std::string Glance(const Harness& game);

}  // namespace Quindle
