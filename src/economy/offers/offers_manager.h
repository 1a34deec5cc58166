// The player's two offers: it asks the backend for them, keeps them and their slots in the device preferences, fetches
// their pictures, opens their popups and expires them. All their times are on the device's local clock.
#pragma once

#include <functional>
#include <optional>

#include "core/config/records/store_iap_data.h"
#include "core/vocabulary/placement_for_offer.h"
#include "economy/offers/offer_config_data.h"
#include "economy/offers/offers_save_data.h"
#include "platform/base/event.h"

namespace Quindle {

class OffersManager : public Object {
 public:
  static OffersManager& Instance();
  OffersManager();

  const OffersConfig& OffersData() const { return m_OffersData; }
  // The one slot state, which every popup and icon shares.
  Quindle::OffersSaveData& OffersSaveData() { return m_saveData; }
  // What the last showability check of the slot found.
  const std::optional<OfferConfigData>& CurrentPlayerOfferData() const { return m_currentPlayerOfferData; }
  const std::optional<OfferConfigData>& CurrentUniversalOfferData() const { return m_currentUniversalOfferData; }

  // Expires what is over and asks for the empty slots. The callback always runs, at once when nothing is asked.
  void GetOffersDetails(std::function<void()> callback);
  // Takes an offer as the backend sends it into its slot, unless the slot is resting or the offer makes no sense.
  void TakeOffer(eOfferType slot, const Json& sent);
  // Only once its pictures are on disk; this starts their download. It makes the offer the current one.
  bool CanShowPlayerOffer();
  bool CanShowUniversalOffer();
  // Without a placement the player has asked for it.
  void OpenPlayerOffer(std::optional<ePlacementForOffer> placement = {});
  void OpenUniversalOffer(std::optional<ePlacementForOffer> placement = {});
  void CheckForAutoPlacement(ePlacementForOffer placement);
  void RemoveOffer(const std::string& offerId);

  static std::string GetBgImagePath(const std::string& offerId);
  static std::string GetIconImagePath(const std::string& offerId);

  // What an offer pack holds is on record from the start of its purchase until it has been granted.
  static void StorePendingPurchase(const std::string& productId, const GenericRewardData& reward);
  static void DeletePendingPurchase(const std::string& productId);
  // Grants and books the pack on record for a completed purchase of it; the offer keeps it on sale. The store calls
  // this in the write that remembers the transaction, and deletes the record once that is saved.
  static void AddPendingPurchaseReward(const StoreIAPItem& pack, bool awaited);

  static void ResetSaveData();
  static void ResetConfigData();

  // An offer has expired, or its pictures have arrived.
  Event<> changed;

 private:
  const OfferConfigData* FirstOffer(eOfferType type) const;
  bool CanShow(eOfferType type, std::optional<OfferConfigData>& current);
  void Open(eOfferType type, std::optional<ePlacementForOffer> placement);
  // Forgets kept offers that neither slot holds, as a kill between the two writes may leave.
  void DropUnheldOffers();

  OffersConfig m_OffersData;
  Quindle::OffersSaveData m_saveData;
  std::optional<OfferConfigData> m_currentPlayerOfferData;
  std::optional<OfferConfigData> m_currentUniversalOfferData;
};

}  // namespace Quindle
