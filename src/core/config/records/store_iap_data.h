// STORE_IAP_CONFIG: every product that is sold, in the shop's order.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "core/vocabulary/store_iap_item_type.h"
#include "platform/data/record.h"

namespace Quindle {

enum class eStoreIAPContentType { NONE, COINS, GAME_ITEMS, BOOSTERS };
QUINDLE_ENUM_NAMES(eStoreIAPContentType, NONE, COINS, GAME_ITEMS, BOOSTERS)

struct StoreItemContent {
  eStoreIAPContentType ContentType{};
  int Quantity = 0;
};
QUINDLE_RECORD(StoreItemContent, ContentType, Quantity)

struct StoreIAPItem {
  std::string ProductIDAndroid{};  // the id by which a pack is found
  std::string ProductIDIos{};
  std::string InternalProductId{};
  std::string DefaultPrice{};  // dollars, with or without the sign
  int ProductType = 0;         // 0 consumable, 1 non-consumable, 2 subscription
  std::string SpritePath{};
  std::string TitleStringId{};
  eStoreIAPItemType PackType{};
  std::vector<StoreItemContent> ItemContent{};  // a coin pack's coins are its first entry
  GenericRewardData ComboRewardData{};
  std::string PackTag{};  // the banner's text id, or empty

  GenericRewardData Contents() const {
    if (PackType != eStoreIAPItemType::COIN_PACK) return ComboRewardData;
    return {.CoinReward = ItemContent.empty() ? 0 : ItemContent.front().Quantity};
  }
};
QUINDLE_RECORD(StoreIAPItem, ProductIDAndroid, ProductIDIos, InternalProductId, DefaultPrice, ProductType, SpritePath,
               TitleStringId, PackType, ItemContent, ComboRewardData, PackTag)

struct StoreIAPData {
  std::vector<StoreIAPItem> IAPItemsList{};
  float StarterPackDuration = 0;  // seconds
};
QUINDLE_RECORD(StoreIAPData, IAPItemsList, StarterPackDuration)

}  // namespace Quindle
