// When an offer may open by itself again at a placement: each placement rests for its own cool-down after the offer
// last opened there. The stamps are kept in the device preferences until the offer expires.
#pragma once

#include <string>

#include "core/vocabulary/placement_for_offer.h"

namespace Quindle::OfferPlacementManager {

inline constexpr char BASE_OFFER_SHOWN_STRING[] = "OfferShown-";

void OfferShown(const std::string& offerId, ePlacementForOffer placement);
bool CanShowOffer(const std::string& offerId, ePlacementForOffer placement);
// Seconds; 300 for a placement that the settings do not list.
int CoolDownTimer(ePlacementForOffer placement);
// Forgets the offer's stamps at every placement.
void OfferExpired(const std::string& offerId);

}  // namespace Quindle::OfferPlacementManager
