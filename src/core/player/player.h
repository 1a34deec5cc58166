// The launch's player, for code that speaks of them often.
#pragma once

#include "core/player/local_data_manager.h"

namespace Quindle {

inline UserData& Player() { return LocalDataManager::Instance().UserData(); }

}  // namespace Quindle
