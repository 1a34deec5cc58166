// The puff and the flying bits with which things on the board break.
#pragma once

#include <vector>

#include "board/effects/destroy_effects.h"
#include "platform/base/color.h"

namespace Quindle {

enum class Debris { Splinters, Chips, Drops };

// An effect of those bits in those colours, with the named sound if one is given.
EffectParams DebrisEffect(Debris kind, std::vector<Color> colors, std::string_view sound = {});
// The record of a layer that breaks in the same way whatever the colour of the hit.
sqDestroyEffectLayerData SameForEveryColor(const EffectParams& effect);
// The main colour of the plain piece.
Color PieceTint(int color);

}  // namespace Quindle
