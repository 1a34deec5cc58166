// How long a placement rests after it has surfaced an offer. Part of the miscellaneous record.
#pragma once

#include "core/vocabulary/placement_for_offer.h"
#include "platform/data/record.h"

namespace Quindle {

struct OfferPlacementCooldown {
  ePlacementForOffer Placement{};
  int CoolDownSecs = 0;
};
QUINDLE_RECORD(OfferPlacementCooldown, Placement, CoolDownSecs)

}  // namespace Quindle
