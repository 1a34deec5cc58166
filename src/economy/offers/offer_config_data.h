// An offer as the backend sends it: a timed sale of one or two packs. And the cache of the offers that the player has.
#pragma once

#include <optional>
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
  std::string ProductIDIos{};
  std::string InternalProductId{};
  std::string DefaultPrice{};
  std::vector<LangKeyValue> BannerText{};
};
QUINDLE_RECORD(OfferPack, PackItems, ProductIDAndroid, ProductIDIos, InternalProductId, DefaultPrice, BannerText)

// Whom the backend meant the offer for. It travels with the offer; the game does not judge it again.
struct UserOfferSegment {
  int MinLevel = 0;
  int MaxLevel = 0;
  std::string SpenderBrackets{};
  std::string DailyPlayTime{};
  std::string SessionLength{};
  bool ExcludeNations = false;
  std::vector<std::string> Countries{};
  std::string UserSegment{};
};
QUINDLE_RECORD(UserOfferSegment, MinLevel, MaxLevel, SpenderBrackets, DailyPlayTime, SessionLength, ExcludeNations,
               Countries, UserSegment)

struct OfferConfigData {
  // Also names its pictures.
  std::string Id{};
  std::vector<LangKeyValue> Title{};
  std::vector<LangKeyValue> FooterText{};
  std::string BgImageUrl{};
  std::string IconImageUrl{};
  std::string OfferType{};
  std::string StartTime{};
  // Of a universal offer, in Unix milliseconds.
  std::string EndTime{};
  // Seconds: how long a player's offer runs, and how long the slot then rests.
  std::int64_t Duration = 0;
  std::int64_t CooldownTime = 0;
  Quindle::UserOfferSegment UserOfferSegment{};
  // The names of the placements at which it opens by itself.
  std::vector<std::string> PlacementAutoSurfacing{};
  std::vector<OfferPack> OfferPacks{};

  eOfferType Type() const {
    return OfferType == "PLAYER_SPECIFIC" ? eOfferType::PLAYER_SPECIFIC : eOfferType::UNIVERSAL;
  }
};
QUINDLE_RECORD(OfferConfigData, Id, Title, FooterText, BgImageUrl, IconImageUrl, OfferType, StartTime, EndTime,
               Duration, CooldownTime, UserOfferSegment, PlacementAutoSurfacing, OfferPacks)

// The offers that the player has been sent and that have not expired, kept in the device preferences.
struct OffersConfig {
  std::vector<OfferConfigData> OffersList{};

  // None when nothing is kept.
  static std::optional<OffersConfig> GenerateFromSave();
  static void SaveOffers(const OffersConfig& data);
  // Forgets the kept offers, also those of the running service.
  static void ClearSaveData();
};
QUINDLE_RECORD(OffersConfig, OffersList)

}  // namespace Quindle
