// The words that pass over the board: the goals, praise, the reshuffle's notice and the announcements of a win. All
// start hidden; showing one plays its clip.
#pragma once

#include "level/scene/level_objects.h"

namespace Quindle {

void GoalsBannerLayout(Node& canvas, LevelObjects& objects);
void BannersLayout(Node& panel, LevelObjects& objects);

}  // namespace Quindle
