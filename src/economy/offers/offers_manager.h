// The player's two offers: it asks the backend for them, keeps them and their slots in the device preferences, fetches
// their pictures, opens their popups and expires them. All their times are on the device's local clock.
#pragma once

#include <functional>
#include <optional>

#include "core/vocabulary/placement_for_offer.h"
#include "economy/offers/offer_config_data.h"
#include "platform/base/event.h"
#include "platform/time/date_time.h"

namespace Quindle {

class OffersManager : public Object {
 public:
  static OffersManager& Instance();
  OffersManager();

  // Expires what is over and asks for the empty slots. The callback always runs, at once when nothing is asked.
  void GetOffersDetails(std::function<void()> callback);
  // Fills the slot with an offer as the backend sends it.
  void CreateOffer(eOfferType type, const Json& sent);
  // Null for an empty slot. Good until the offers next change.
  const OfferConfigData* OfferIn(eOfferType type) const;
  // Only once its pictures are on disk; this starts their download.
  bool CanShowOffer(eOfferType type);
  // Without a placement the player has asked for it.
  void OpenOffer(eOfferType type, std::optional<ePlacementForOffer> placement = {});
  void CheckForAutoPlacement(ePlacementForOffer placement);

  std::optional<DateTime> OfferEnd(eOfferType type);
  bool IsIapCompleted(eOfferType type, int index);
  // An offer whose packs are all bought expires.
  void IapCompleted(const OfferConfigData& offer, int index);
  void ExpireOffer(eOfferType type);
  // For a change of player.
  void ClearSaveData();

  static std::string GetBgImagePath(const std::string& offerId);
  static std::string GetIconImagePath(const std::string& offerId);

  // What an offer pack holds is on record from the start of its purchase until it has been granted.
  static void StorePendingPurchase(const std::string& productId, const GenericRewardData& reward);
  static std::optional<GenericRewardData> PendingPurchase(const std::string& productId);
  static void DeletePendingPurchase(const std::string& productId);

  // An offer has expired, or its pictures have arrived.
  Event<> changed;

 private:
  struct Slot {
    std::string& id;
    std::string& startTime;
    std::string& endTime;
    std::vector<int>& iapCompletedIdx;
    std::string& coolDownEndTime;
  };

  Slot SlotOf(eOfferType type);
  bool CanAddOffer(eOfferType type);
  void CheckForExpiry(eOfferType type);
  void Save() const;

  OffersConfig m_OffersData;
  OffersSaveData m_saveData;
};

}  // namespace Quindle
