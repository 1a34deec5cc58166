// The state of both offer slots, kept in the device preferences. A slot is empty, runs an offer until its end, or rests
// until its cool-down end, which outlasts the offer. A time is the text of the milliseconds since 1970 of the local
// wall clock; empty is none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/offers/offer_config_data.h"
#include "platform/time/date_time.h"

namespace Quindle {

struct OffersSaveData {
  std::string PlayerOfferId, PlayerOfferStartTime, PlayerOfferEndTime;
  std::vector<int> PlayerOfferIAPCompletedIdx;
  std::string PlayerOfferCoolDownEndTime;
  std::string UniversalOfferId, UniversalOfferStartTime, UniversalOfferEndTime;
  std::vector<int> UniversalOfferIAPCompletedIdx;
  std::string UniversalOfferCoolDownEndTime;

  // None when nothing is kept.
  static std::optional<OffersSaveData> GenerateFromSave();
  void SaveData() const;
  // Forgets the kept state, also that of the running service.
  static void ClearSaveData();

  // Expires what is over in either slot.
  void CheckForExpiry();

  // Once the slot's cool-down has passed; a slot that never had an offer may take one.
  bool CanAddPlayerOffer() const;
  bool CanAddUniversalOffer() const;
  // A player's offer runs for its duration from now; a universal one until the end that the server set.
  void CreatePlayerOFfer(const OfferConfigData& offer);
  void CreateUniversalOFfer(const OfferConfigData& offer);

  // Expires the slot's offer when its time is up, its packs are all bought or it is no longer among the offers kept.
  bool IsPlayerOfferExpired();
  bool IsUniversalOfferExpired();
  // Empties the slot, which keeps its cool-down, and forgets the offer.
  void ExpirePlayerOffer();
  void ExpireUniversalOffer();

  // Marks a pack, by its place in the offer, as bought. Buying the last one expires the offer.
  void IapCompletedOnPlayerOffer(int index);
  void IapCompletedOnUniversalOffer(int index);
  bool IsIapCompletedForPlayerOffer(int index) const;
  bool IsIapCompletedForUniversalOffer(int index) const;

  std::optional<DateTime> PlayerOfferEnd() const;
  std::optional<DateTime> PlayerOfferCoolDownEnd() const;
  std::optional<DateTime> UniversalOfferEnd() const;
  std::optional<DateTime> UniversalOfferCoolDownEnd() const;
};
QUINDLE_RECORD(OffersSaveData, PlayerOfferId, PlayerOfferStartTime, PlayerOfferEndTime, PlayerOfferIAPCompletedIdx,
               PlayerOfferCoolDownEndTime, UniversalOfferId, UniversalOfferStartTime, UniversalOfferEndTime,
               UniversalOfferIAPCompletedIdx, UniversalOfferCoolDownEndTime)

// The time texts of the slots and of the placement stamps.
std::string OfferTimeText(DateTime moment);
std::optional<DateTime> ParseOfferTime(const std::string& text);

}  // namespace Quindle
