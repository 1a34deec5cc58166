// The level scene's product list: how many powerups one pre-level booster makes.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/boost_type.h"

namespace Quindle {

struct BoostProduct {
  BoostType type = BoostType::None;
  // Numbers joined by commas, one for each powerup kind of the booster.
  std::string subItemCount;
};

struct BoostShop {
  // Lists every kind that makes powerups.
  BoostShop();

  // Empty for a kind without a product, which then places nothing.
  std::vector<int> GetBoostSubcount(BoostType type) const;

  std::vector<BoostProduct> boostProducts;
};

}  // namespace Quindle
