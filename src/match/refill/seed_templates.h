// The arrangements into which incoming pieces may be coloured to bring a powerup within reach, in the order in which
// they are tried. The tables are not symmetric, and need not be: levels are balanced against them as they are.
#pragma once

#include <span>

#include "core/vocabulary/items_types.h"
#include "match/grid/offsets.h"

namespace Quindle {

// Offsets from the new piece's cell.
struct SeedTemplate {
  // The cells that share the colour. The first is the new piece itself in a ready-made shape, and in a one-swap pattern
  // the mover: the neighbour whose piece, swapped into the new piece's cell, completes the shape.
  Offsets<5> sMatch;
  // The cells that must have another colour, or the shape would come out differently.
  Offsets<12> sUnMatch;
};

std::span<const SeedTemplate> ReadyMadeShapesOf(ItemsTypes kind);
std::span<const SeedTemplate> OneSwapPatternsOf(ItemsTypes kind);

}  // namespace Quindle
