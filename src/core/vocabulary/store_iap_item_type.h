// The kinds of store pack.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eStoreIAPItemType { NONE, COIN_PACK, COMBO_PACK, STARTER_PACK, OFFER_PACK };
QUINDLE_ENUM_NAMES(eStoreIAPItemType, NONE, COIN_PACK, COMBO_PACK, STARTER_PACK, OFFER_PACK)

}  // namespace Quindle
