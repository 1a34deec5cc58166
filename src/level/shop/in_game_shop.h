// SHOP_INGAME: the shop's packs under a top bar of their own, over a level. It takes no data.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class InGameShop : public BasePopup {};

void InGameShopLayout(Node& root);

}  // namespace Quindle
