// The player's record of a power rush, and the choice of an event from the weekly calendar.
#pragma once

#include <optional>
#include <string>

#include "core/config/records/power_rush_config.h"
#include "platform/time/date_time.h"

namespace Quindle {

struct PowerupRushUserData {
  std::string EndTime{};  // a UTC file time
  int CurrentTier = 0;
  bool CompletedEvent = false;
  std::string EventId{};
  std::string EventUniqueId{};
};
QUINDLE_RECORD(PowerupRushUserData, EndTime, CurrentTier, CompletedEvent, EventId, EventUniqueId)

// A fresh record of the first event that covers that moment; its end always lies ahead. An event whose days are not
// weekday names ends the search.
std::optional<PowerupRushUserData> ChoosePowerRushEvent(const std::vector<PowerRushSingleEvent>& calendar,
                                                        DateTime utc);

}  // namespace Quindle
