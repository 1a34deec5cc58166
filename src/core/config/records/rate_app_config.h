// When the rating popup offers itself. Part of the miscellaneous record.
#pragma once

#include "platform/data/record.h"

namespace Quindle {

struct RateAppConfig {
  int StartLevel = 0;
  int LevelInterval = 0;  // 0: only at StartLevel, -1: at every level from it
  int MaxCap = 0;         // automatic offers in all
};
QUINDLE_RECORD(RateAppConfig, StartLevel, LevelInterval, MaxCap)

}  // namespace Quindle
