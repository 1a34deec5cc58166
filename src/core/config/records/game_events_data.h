// GAME_EVENTS_CONFIG: the one record that comes from the backend and not from the content.
#pragma once

#include "core/config/records/power_rush_config.h"
#include "platform/data/record.h"

namespace Quindle {

struct GameEventsData {
  PowerRushConfig PowerRushEventData{};
};
QUINDLE_RECORD(GameEventsData, PowerRushEventData)

}  // namespace Quindle
