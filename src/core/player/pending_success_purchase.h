// Purchases that succeeded but are recorded as pending, kept as JSON in the device preferences.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct PurchaseItem {
  std::string ProductId;
  std::string TransactionId;
};
QUINDLE_RECORD(PurchaseItem, ProductId, TransactionId)

struct PendingSuccessPurchase {
  std::vector<PurchaseItem> SuccessfulPendingPurchases;
};
QUINDLE_RECORD(PendingSuccessPurchase, SuccessfulPendingPurchases)

}  // namespace Quindle
