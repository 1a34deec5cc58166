// Device preferences that are keyed by the enumerator's name.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class eLocalSaveKeys { NONE, TEST_DATA, USER_DATA_KEY, PENDING_SUCCESSFUL_PURCHASES, LAST_APP_VERSION };
QUINDLE_ENUM_NAMES(eLocalSaveKeys, NONE, TEST_DATA, USER_DATA_KEY, PENDING_SUCCESSFUL_PURCHASES, LAST_APP_VERSION)

}  // namespace Quindle
