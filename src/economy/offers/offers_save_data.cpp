/*
 * Keeps the state of the two slots and writes every change to the preferences at once. The public
 * methods come in pairs that pass the fields of one slot to a shared function. Create fills a slot
 * and fixes the end of its rest, IapCompletedOn adds a bought pack, and Expire empties the slot
 * but leaves the rest, which CanAdd then reads. Expiring also calls the offers manager to remove
 * the offer and tell its listeners, so the service must exist by then.
 */
#include "economy/offers/offers_save_data.h"

#include "core/util/time_stamps.h"
#include "economy/offers/offer_placement_manager.h"
#include "economy/offers/offers_manager.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr char SLOTS_KEY[] = "OffersSaveData";

// The two slots have the same fields; each operation is written once, on the fields of one slot.
struct SlotFields {
  // These are pointers to members: state.*slot.id is PlayerOfferId or UniversalOfferId, depending
  // on the slot passed in.
  std::string OffersSaveData::* id;
  std::string OffersSaveData::* startTime;
  std::string OffersSaveData::* endTime;
  std::vector<int> OffersSaveData::* bought;
  std::string OffersSaveData::* coolDownEndTime;
};

constexpr SlotFields PLAYER_SLOT{&OffersSaveData::PlayerOfferId, &OffersSaveData::PlayerOfferStartTime,
                                 &OffersSaveData::PlayerOfferEndTime, &OffersSaveData::PlayerOfferIAPCompletedIdx,
                                 &OffersSaveData::PlayerOfferCoolDownEndTime};
constexpr SlotFields UNIVERSAL_SLOT{
    &OffersSaveData::UniversalOfferId, &OffersSaveData::UniversalOfferStartTime, &OffersSaveData::UniversalOfferEndTime,
    &OffersSaveData::UniversalOfferIAPCompletedIdx, &OffersSaveData::UniversalOfferCoolDownEndTime};

bool CanAdd(const OffersSaveData& state, const SlotFields& slot) {
  // An empty optional compares as less than any moment, so a slot with no rest on record is free.
  return WallClock::Now() >= ParseOfferTime(state.*slot.coolDownEndTime);
}

// The rest counts from the planned end, not from the last purchase. Taken at 12:00 with a Duration
// of 3600 and a CooldownTime of 7200, a player's offer ends at 13:00 and its slot is free at
// 15:00, even if all its packs are bought by 12:10.
void Create(OffersSaveData& state, const SlotFields& slot, const OfferConfigData& offer, DateTime end) {
  state.*slot.id = offer.Id;
  state.*slot.startTime = OfferTimeText(WallClock::Now());
  state.*slot.endTime = OfferTimeText(end);
  (state.*slot.bought).clear();
  state.*slot.coolDownEndTime = OfferTimeText(end.AddSeconds(offer.CooldownTime));
  state.SaveData();
}

void Expire(OffersSaveData& state, const SlotFields& slot) {
  // A copy, because the field is cleared below while the id is still needed for the final test.
  const std::string id = state.*slot.id;
  OfferPlacementManager::OfferExpired(id);
  OffersManager::Instance().RemoveOffer(id);
  // coolDownEndTime is left alone on purpose of the rest: clearing it would let a new offer in at
  // once.
  state.*slot.id = state.*slot.startTime = state.*slot.endTime = "";
  (state.*slot.bought).clear();
  state.SaveData();
  // The home page hides the slot's sale icon.
  if (!id.empty()) OffersManager::Instance().changed.Raise();
}

// Not a mere question: when the offer is over it also empties the slot. A slot whose id is not in
// the list, as when it is empty, takes the same path and gives true.
bool IsExpired(OffersSaveData& state, const SlotFields& slot) {
  const auto& offers = OffersManager::Instance().OffersData().OffersList;
  const auto offer = std::ranges::find(offers, state.*slot.id, &OfferConfigData::Id);
  if (offer != offers.end()) {
    const auto end = ParseOfferTime(state.*slot.endTime);
    // An offer of two packs runs on while one is bought and time remains; the second purchase ends
    // it early.
    if (!end || (WallClock::Now() < *end && (state.*slot.bought).size() < offer->OfferPacks.size())) return false;
  }
  Expire(state, slot);
  return true;
}

void IapCompletedOn(OffersSaveData& state, const SlotFields& slot, int index) {
  (state.*slot.bought).push_back(index);
  state.SaveData();
  // Comes after the save, so the purchase is on record before the slot may be emptied. Callers
  // must expect the slot's id to be gone afterwards.
  IsExpired(state, slot);
}

bool IsIapCompletedFor(const OffersSaveData& state, const SlotFields& slot, int index) {
  return std::ranges::count(state.*slot.bought, index) > 0;
}

}  // namespace

std::string OfferTimeText(DateTime moment) { return std::to_string(moment.ToUnixMilliseconds()); }

// None when the text is not a number, which callers treat as having no such time.
std::optional<DateTime> ParseOfferTime(const std::string& text) {
  const auto milliseconds = ParseDouble(text);
  return milliseconds ? std::optional(Util::ConvertTimeStampToDateTime(*milliseconds)) : std::nullopt;
}

std::optional<OffersSaveData> OffersSaveData::GenerateFromSave() {
  const auto json = Json::Parse(Prefs::GetString(SLOTS_KEY));
  return json && !json->IsNull() ? std::optional(FromJson<OffersSaveData>(*json)) : std::nullopt;
}

void OffersSaveData::SaveData() const { Prefs::SetString(SLOTS_KEY, ToJsonText(*this)); }

// The key goes first: if the reset is what creates the service, it then finds no old state to
// load.
void OffersSaveData::ClearSaveData() {
  Prefs::DeleteKey(SLOTS_KEY);
  OffersManager::ResetSaveData();
}

void OffersSaveData::CheckForExpiry() {
  IsPlayerOfferExpired();
  IsUniversalOfferExpired();
}

bool OffersSaveData::CanAddPlayerOffer() const { return CanAdd(*this, PLAYER_SLOT); }
bool OffersSaveData::CanAddUniversalOffer() const { return CanAdd(*this, UNIVERSAL_SLOT); }

void OffersSaveData::CreatePlayerOFfer(const OfferConfigData& offer) {
  // Counted from the moment the offer is taken; its StartTime and EndTime are not read.
  Create(*this, PLAYER_SLOT, offer, WallClock::Now().AddSeconds(offer.Duration));
}

// The sent end is converted to the local clock, because it is later compared with
// WallClock::Now().
void OffersSaveData::CreateUniversalOFfer(const OfferConfigData& offer) {
  // The offers manager takes only universal offers with an end.
  Create(*this, UNIVERSAL_SLOT, offer, WallClock::ToLocal(ParseOfferTime(offer.EndTime).value()));
}

// Like its universal twin, this may change and save the state, so it is not const.
bool OffersSaveData::IsPlayerOfferExpired() { return IsExpired(*this, PLAYER_SLOT); }
bool OffersSaveData::IsUniversalOfferExpired() { return IsExpired(*this, UNIVERSAL_SLOT); }
void OffersSaveData::ExpirePlayerOffer() { Expire(*this, PLAYER_SLOT); }
void OffersSaveData::ExpireUniversalOffer() { Expire(*this, UNIVERSAL_SLOT); }
void OffersSaveData::IapCompletedOnPlayerOffer(int index) { IapCompletedOn(*this, PLAYER_SLOT, index); }
void OffersSaveData::IapCompletedOnUniversalOffer(int index) { IapCompletedOn(*this, UNIVERSAL_SLOT, index); }

bool OffersSaveData::IsIapCompletedForPlayerOffer(int index) const {
  return IsIapCompletedFor(*this, PLAYER_SLOT, index);
}

bool OffersSaveData::IsIapCompletedForUniversalOffer(int index) const {
  return IsIapCompletedFor(*this, UNIVERSAL_SLOT, index);
}

std::optional<DateTime> OffersSaveData::PlayerOfferEnd() const { return ParseOfferTime(PlayerOfferEndTime); }

// Still gives the end of the rest after the offer has expired, as Expire keeps that field.
std::optional<DateTime> OffersSaveData::PlayerOfferCoolDownEnd() const {
  return ParseOfferTime(PlayerOfferCoolDownEndTime);
}

std::optional<DateTime> OffersSaveData::UniversalOfferEnd() const { return ParseOfferTime(UniversalOfferEndTime); }

std::optional<DateTime> OffersSaveData::UniversalOfferCoolDownEnd() const {
  return ParseOfferTime(UniversalOfferCoolDownEndTime);
}

}  // namespace Quindle
