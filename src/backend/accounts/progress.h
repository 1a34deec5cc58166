// What a player's progress can truly be: no level beyond the one after the campaign's last, and no more than three
// stars a level. The figures that rank players and admit them to clans are read within these bounds.
#pragma once

#include <cstdint>

#include "backend/connect/campaign.h"
#include "backend/request.h"

namespace Quindle::Backend {

inline constexpr std::int64_t MOST_STARS_PER_LEVEL = 3;

// The next level to play, as far as the backend knows: the higher of the cloud save's and the one last reported for
// the rankings, within the campaign.
int KnownLevel(Request& request);

}  // namespace Quindle::Backend
