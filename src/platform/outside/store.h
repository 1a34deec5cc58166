// In-app purchasing: `Service<IStore>()`. Its events are raised on the main thread, never inside a call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/event.h"

namespace Quindle {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

struct StoreProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
  // In dollars, for a store that keeps no prices of its own.
  std::string listPrice{};
  // What the product is called in the player's language, for a store that keeps no names of its own.
  std::function<std::string()> title{};
};

struct StorePurchase {
  std::string productId;
  std::string transactionId;
};

class IStore {
 public:
  virtual ~IStore() = default;

  // Answered by `Initialized` or `InitializeFailed`.
  virtual void Initialize(const std::vector<StoreProductDefinition>& products) = 0;
  // Empty for a product that is not on sale.
  virtual std::string LocalizedPrice(const std::string& productId) const = 0;
  // Answered by `Purchased` or `PurchaseFailed`.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Until a purchase is confirmed, every initialisation delivers it again.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;

  Event<> Initialized;
  Event<const std::string&> InitializeFailed;
  Event<const StorePurchase&> Purchased;
  // With the product's id.
  Event<const std::string&, PurchaseFailureReason> PurchaseFailed;
};

}  // namespace Quindle
