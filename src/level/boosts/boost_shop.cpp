/*
 * Builds a product list for single and combined boosters and turns a product's comma-separated
 * counts into numbers, so that "1,1" becomes 1 and 1.
 */
#include "level/boosts/boost_shop.h"

#include <algorithm>

#include "core/util/lists.h"
#include "platform/data/strings.h"

namespace Quindle {

BoostShop::BoostShop() {
  using enum BoostType;
  for (const BoostType single : {Explosive, Stripes, Rainbow, Firecrackers, TNTs})
    boostProducts.push_back({single, "1"});
  for (const BoostType combo : EnumValues<BoostType>()) {
    // Relies on the combined kinds lying together in the enum between these two; one declared
    // outside that range gets no product.
    if (combo >= Firecracker_Stripe && combo <= Explosive_TNT) boostProducts.push_back({combo, "1,1"});
  }
}

std::vector<int> BoostShop::GetBoostSubcount(BoostType type) const {
  const auto product = std::ranges::find(boostProducts, type, &BoostProduct::type);
  if (product == boostProducts.end()) return {};
  return Util::StringToIntArray(SplitNonEmpty(product->subItemCount, ","));
}

}  // namespace Quindle
