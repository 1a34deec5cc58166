// The store without a store: a sheet that confirms or cancels, and charges nothing. As a real one does, it keeps a
// confirmed purchase on disk until the game has finished it, and delivers it again at every initialisation.
#pragma once

#include <map>

#include "platform/base/ref.h"
#include "platform/outside/store.h"

namespace Quindle {

class LocalStore final : public Object, public IStore {
 public:
  void Initialize(const std::vector<StoreProductDefinition>& products) override;
  std::string LocalizedPrice(const std::string& productId) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPurchase(const std::string& transactionId) override;

 private:
  void Pay(const std::string& productId);

  std::map<std::string, StoreProductDefinition> m_products;
};

}  // namespace Quindle
