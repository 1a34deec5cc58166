// An offer as the backend sends it: a timed sale of one or two packs.
#pragma once

#include <string>
#include <vector>

#include "core/texts/lang_key_value.h"
#include "core/vocabulary/generic_reward_data.h"

namespace Quindle {

// Each is also a slot, which holds one offer at a time. They travel by name.
enum class eOfferType { UNIVERSAL, PLAYER_SPECIFIC };
QUINDLE_ENUM_NAMES(eOfferType, UNIVERSAL, PLAYER_SPECIFIC)

// The product must also be in the store record, as an OFFER_PACK.
struct OfferPack {
  GenericRewardData PackItems{};
  std::string ProductIDAndroid{};
  std::vector<LangKeyValue> BannerText{};
};
QUINDLE_RECORD(OfferPack, PackItems, ProductIDAndroid, BannerText)

struct OfferConfigData {
  // Also names its pictures.
  std::string Id{};
  std::vector<LangKeyValue> Title{};
  std::vector<LangKeyValue> FooterText{};
  std::string BgImageUrl{};
  std::string IconImageUrl{};
  std::string OfferType{};
  // Of a universal offer, in Unix milliseconds.
  std::string EndTime{};
  // Seconds: how long a player's offer runs, and how long the slot then rests.
  std::int64_t Duration = 0;
  std::int64_t CooldownTime = 0;
  // The names of the placements at which it opens by itself.
  std::vector<std::string> PlacementAutoSurfacing{};
  std::vector<OfferPack> OfferPacks{};

  eOfferType Type() const {
    return OfferType == "PLAYER_SPECIFIC" ? eOfferType::PLAYER_SPECIFIC : eOfferType::UNIVERSAL;
  }
};
QUINDLE_RECORD(OfferConfigData, Id, Title, FooterText, BgImageUrl, IconImageUrl, OfferType, EndTime, Duration,
               CooldownTime, PlacementAutoSurfacing, OfferPacks)

struct OffersConfig {
  std::vector<OfferConfigData> OffersList{};
};
QUINDLE_RECORD(OffersConfig, OffersList)

// The state of both slots. A time is the milliseconds since 1970 of the local wall clock; empty is none.
struct OffersSaveData {
  std::string PlayerOfferId, PlayerOfferStartTime, PlayerOfferEndTime;
  std::vector<int> PlayerOfferIAPCompletedIdx;
  std::string PlayerOfferCoolDownEndTime;
  std::string UniversalOfferId, UniversalOfferStartTime, UniversalOfferEndTime;
  std::vector<int> UniversalOfferIAPCompletedIdx;
  std::string UniversalOfferCoolDownEndTime;
};
QUINDLE_RECORD(OffersSaveData, PlayerOfferId, PlayerOfferStartTime, PlayerOfferEndTime, PlayerOfferIAPCompletedIdx,
               PlayerOfferCoolDownEndTime, UniversalOfferId, UniversalOfferStartTime, UniversalOfferEndTime,
               UniversalOfferIAPCompletedIdx, UniversalOfferCoolDownEndTime)

}  // namespace Quindle
