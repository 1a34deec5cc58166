// Purchases. It registers the packs with the store, starts purchases, and grants every one that completes exactly once,
// whether or not the screen that asked is still there; screens only celebrate. Kept alive from the splash on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config/records/store_iap_data.h"
#include "platform/outside/store.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class IAPManager : public Singleton<IAPManager> {
 public:
  // On success the pack has been granted, but the top bar not told. It can outlive its caller. The reason is the
  // store's for a failure, and Unknown otherwise. A failure leaves it waiting: should the store complete that purchase
  // after all, it hears of that success too, unless a later request has taken its place.
  using PurchaseCallback =
      std::function<void(const std::string& productId, bool successful, PurchaseFailureReason reason)>;

  static void Create() { EnsureInstance("IAPManager"); }
  // None for an id that the store record does not list.
  static std::optional<StoreIAPItem> FindPack(const std::string& productId);
  static std::vector<StoreIAPItem> PacksOfType(eStoreIAPItemType type);
  // The store's own text; until the store is set up, the fallback.
  static std::string GetProductPriceString(const std::string& productID, std::string fallback);

  // Without a network it shows the no-internet popup and never answers. One caller waits at a time, and is told only
  // of the product that it asked for.
  void OnPurchaseClicked(const std::string& productId, PurchaseCallback callback);

  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnFocus(bool focused) override;

 private:
  void Init();
  // The store's answers.
  void OnInitialized();
  void OnInitializeFailed();
  Routine ProcessPurchase(StorePurchase purchase);
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
  // False when the grant could not be saved.
  bool GrantOnce(const StorePurchase& purchase);
  void Answer(const std::string& productId, bool successful,
              PurchaseFailureReason reason = PurchaseFailureReason::Unknown);

  // What the last `Init` registered, which a set-up on a return to the foreground registers again.
  std::vector<StoreProductDefinition> m_products;
  std::string m_awaitedProduct;
  PurchaseCallback purchaseCallback;
  bool m_initialised = false;
  bool isPurchaseInProgress = false;
  bool isInitInProgress = false;
};

// For a purchase that was cancelled or refused.
void ShowFailureFeedback();

}  // namespace Quindle
