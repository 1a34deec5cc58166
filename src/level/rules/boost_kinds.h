// Which boosters are used on the board during play, and which are placed before it.
#pragma once

#include "core/vocabulary/boost_type.h"

namespace Quindle {

// Of the in-level kinds, all but the hand.
constexpr bool IsAimedAtCell(BoostType bt) {
  return bt == BoostType::Shovel || bt == BoostType::MeteorShower ||
         (bt >= BoostType::ClearRowLR && bt <= BoostType::ClearColBT);
}

constexpr bool IsInGameBoostType(BoostType bt) { return bt == BoostType::Hand || IsAimedAtCell(bt); }
constexpr bool IsPreBoostType(BoostType bt) { return !IsInGameBoostType(bt); }

}  // namespace Quindle
