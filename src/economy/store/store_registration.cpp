/*
 * Ties the store's popups to their layouts, to their scenes and to functions that supply sample
 * data. The two offer popups prepare a sample offer through SampleOffer, while the starter pack's
 * function initialises the pack in the player's data and sends nothing. A reset of the local
 * player also clears the saved offers.
 */
#include "economy/store/store_registration.h"

#include "core/account/account_events.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_registry.h"
#include "economy/offers/offer_popup.h"
#include "economy/offers/offers_manager.h"
#include "economy/store/starter_pack.h"
#include "platform/base/launch.h"
#include "platform/data/resources.h"

namespace Quindle {

namespace {

// The offers are read from the preferences at their first use, which is later than the registration.
struct ResetListener : Object {};

// Picks the first bundled offer whose OfferPacks has exactly `packs` entries; the data must hold
// one for each size asked for, here 1 and 2.
PopupData SampleOffer(std::size_t packs) {
  const auto offers = Json::Parse(Resources::Text("Backend/offers").value()).value();
  const auto offer = std::ranges::find(offers.Items(), packs, [](const Json& row) { return row["OfferPacks"].Size(); });
  Json sent = *offer;
  sent.Set("OfferType", "PLAYER_SPECIFIC");
  sent.Set("Duration", 86000);
  // A sample for the gallery, whatever the slot held before.
  OffersSaveData::ClearSaveData();
  OffersConfig::ClearSaveData();
  // Must follow the clearing above, which would otherwise wipe the sample as well.
  OffersManager::Instance().TakeOffer(eOfferType::PLAYER_SPECIFIC, sent);
  return {FromJson<OfferConfigData>(sent)};
}

}  // namespace

void RegisterStore() {
  constexpr PopupScenes IN_PLAY = PopupScenes::Meta | PopupScenes::Level;
  RegisterPopup(eGamePopups::OFFER_SINGLE_POPUP, OfferLayout(1), IN_PLAY, [] { return SampleOffer(1); });
  RegisterPopup(eGamePopups::OFFER_DOUBLE_POPUP, OfferLayout(2), IN_PLAY, [] { return SampleOffer(2); });
  RegisterPopup(eGamePopups::STARTER_PACK_POPUP, StarterPackLayout, PopupScenes::Meta, [] {
    LocalDataManager::Instance().UserData().InitStarterPack();
    return PopupData{};
  });
  AccountEvents::Instance().LocalPlayerReset.Add(PerLaunch<ResetListener>(), [] {
    OffersConfig::ClearSaveData();
    OffersSaveData::ClearSaveData();
  });
}

}  // namespace Quindle
