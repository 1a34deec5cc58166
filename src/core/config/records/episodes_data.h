// EPISODES_CONFIG: the episodes of the map, numbered from 1 and listed in order.
#pragma once

#include <string>
#include <vector>

#include "platform/data/record.h"

namespace Quindle {

struct EpisodeInfo {
  int EpisodeNumber = 0;
  int LevelFrom = 0;
  int LevelTo = 0;  // included
  std::string DisplayName{};
};
QUINDLE_RECORD(EpisodeInfo, EpisodeNumber, LevelFrom, LevelTo, DisplayName)

struct EpisodesData {
  std::vector<EpisodeInfo> Data{};
};
QUINDLE_RECORD(EpisodesData, Data)

}  // namespace Quindle
