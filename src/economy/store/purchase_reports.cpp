/*
 * Reports purchases as they start, fail or are granted, and adds the pack's default price to the
 * player's spend. For packs other than offers, IAPManager::GrantOnce calls AnalyticsEvents, while
 * purchases recorded as pending go through HandlePendingPurchaseData. Both send the same success
 * event, built on the ids and price from Identify.
 */
#include "economy/store/purchase_reports.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/player/pending_success_purchase.h"
#include "core/player/player.h"
#include "economy/store/iap_manager.h"
#include "platform/base/launch.h"

namespace Quindle {
namespace {

// Drops the currency sign for reporting: "$4.99" becomes "4.99". A price without one passes
// through unchanged.
std::string PricePoint(const StoreIAPItem& pack) {
  std::string price = pack.DefaultPrice;
  std::erase(price, '$');
  return price;
}

AnalyticsParameters Identify(const StoreIAPItem& pack) {
  return {
      {"iap_id", pack.InternalProductId}, {"store_pack_id", pack.ProductIDAndroid}, {"price_point", PricePoint(pack)}};
}

void LogWithFewAttributes(const char* event, const AnalyticsParameters& parameters) {
  CustomAnalyticsEvent::LogEvent(event, parameters, true, true);
}

// Books one purchase: the spend, then the coins of a coin pack, then the analytics and attribution
// events. It keeps no record of what it has booked, so the caller must pass each purchase once.
void HandleSinglePendingData(const StoreIAPItem& pack) {
  Player().AddIAPDetails(pack.DefaultPrice);
  AnalyticsParameters parameters = Identify(pack);
  if (pack.PackType == eStoreIAPItemType::COIN_PACK) {
    Player().AddCoins(pack.Contents().CoinReward);
    parameters.emplace_back("gems_earned", pack.Contents().CoinReward);
  }
  LogWithFewAttributes("event_iap_successfull", parameters);

  auto attribution = CustomAnalyticsEvent::CommonParamsAttribution();
  attribution.insert({{"af_content_id", pack.InternalProductId},
                      {"af_revenue", PricePoint(pack)},
                      {"af_currency", "USD"},
                      {"iap_id", pack.InternalProductId},
                      {"store_pack_id", pack.ProductIDAndroid},
                      {"price_point", PricePoint(pack)}});
  Service<IAttribution>().SendEvent("af_purchase", attribution);
}

}  // namespace

void PurchaseReports::Initiated(const StoreIAPItem& pack) {
  CustomAnalyticsEvent::LogEvent("event_iap_initiated", Identify(pack));
}

void PurchaseReports::Failed(const StoreIAPItem& pack) {
  CustomAnalyticsEvent::LogEvent("event_iap_failed", Identify(pack));
}

void PurchaseReports::AnalyticsEvents(const StoreIAPItem& pack, const GenericRewardData& reward, bool awaited) {
  // Read before AddIAPDetails, which raises the total; afterwards a first purchase would no longer
  // look like one.
  const bool first = Player().TotalIAPAmount() <= 0;
  Player().AddIAPDetails(pack.DefaultPrice);
  // Set after the price is added, so that the total and the bracket include this purchase.
  CustomAnalyticsEvent::SetUserProperty("total_spend", fmt::format("{}", Player().TotalIAPAmount()));
  CustomAnalyticsEvent::SetUserProperty("spender_bracket", Player().GetSpenderBracket());

  const bool offer = pack.PackType == eStoreIAPItemType::OFFER_PACK;
  AnalyticsParameters parameters = Identify(pack);
  if (pack.PackType != eStoreIAPItemType::STARTER_PACK) {
    parameters.emplace_back("gems_earned", reward.CoinReward);
    for (const auto& [type, count] : reward.Boosters)
      parameters.emplace_back("booster_earned_" + EnumName(type), count);
  }
  if ((awaited || offer) && reward.InfiniteLivesDuration > 0)
    parameters.emplace_back("infinite_lives", reward.InfiniteLivesDuration);
  LogWithFewAttributes("event_iap_successfull", parameters);
  // Needs no earlier spend, no waiting screen and no offer. A coin pack delivered unasked to a
  // player with a total of 0 sends both events; the same pack with a shop screen waiting sends the
  // first alone.
  if (first && !awaited && !offer) LogWithFewAttributes("event_iap_first_purchase", parameters);
}

void PendingPurchaseManager::HandlePendingPurchaseData(const std::vector<PurchaseItem>& items) {
  for (const PurchaseItem& item : items) {
    // An id that the store record does not list is skipped, with neither spend nor event.
    if (const auto pack = IAPManager::FindPack(item.ProductId)) HandleSinglePendingData(*pack);
  }
}

}  // namespace Quindle
