/*
 * Keeps one preference entry for each pair of placement and offer, holding the Unix milliseconds
 * of the last automatic opening there. The popup writes the stamp as it opens, and the offers
 * manager's automatic check reads it before opening anything.
 */
#include "economy/offers/offer_placement_manager.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "economy/offers/offers_save_data.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle::OfferPlacementManager {
namespace {

constexpr int DEFAULT_COOL_DOWN = 300;

std::string ShownKey(const std::string& offerId, ePlacementForOffer placement) {
  return BASE_OFFER_SHOWN_STRING + EnumName(placement) + offerId;
}

}  // namespace

void OfferShown(const std::string& offerId, ePlacementForOffer placement) {
  Prefs::SetString(ShownKey(offerId, placement), OfferTimeText(WallClock::Now()));
}

bool CanShowOffer(const std::string& offerId, ePlacementForOffer placement) {
  const auto shown = ParseOfferTime(Prefs::GetString(ShownKey(offerId, placement)));
  // A stamp that does not parse lets the offer open. With a cool-down of 300, a stamp of 12:00:00
  // still blocks at 12:04:59 and passes at 12:05:00.
  return !shown || WallClock::Now() >= shown->AddSeconds(CoolDownTimer(placement));
}

int CoolDownTimer(ePlacementForOffer placement) {
  // Before the settings are parsed the rows are empty.
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  const auto& rows = settings->OffersPlacementCooldown;
  const auto row = std::ranges::find(rows, placement, &OfferPlacementCooldown::Placement);
  return row == rows.end() ? DEFAULT_COOL_DOWN : row->CoolDownSecs;
}

void OfferExpired(const std::string& offerId) {
  // Goes through every placement rather than the offer's own list, so it needs only the id.
  for (const auto placement : EnumValues<ePlacementForOffer>()) Prefs::DeleteKey(ShownKey(offerId, placement));
}

}  // namespace Quindle::OfferPlacementManager
