// The analytics of purchases, and the player's spend.
#pragma once

#include <vector>

#include "core/config/records/store_iap_data.h"

namespace Quindle {

struct PurchaseItem;

namespace PurchaseReports {

void Initiated(const StoreIAPItem& pack);
void Failed(const StoreIAPItem& pack);
// Adds the pack's price to the spend and reports the grant. `awaited`: a screen was waiting for it.
void AnalyticsEvents(const StoreIAPItem& pack, const GenericRewardData& reward, bool awaited);

}  // namespace PurchaseReports

namespace PendingPurchaseManager {

// Books purchases that were recorded as pending. Of those, only coin packs are granted.
void HandlePendingPurchaseData(const std::vector<PurchaseItem>& items);

}  // namespace PendingPurchaseManager
}  // namespace Quindle
