// What stands round the board: the limit, the goals, the pet, the score bar and the bottom bar.
#pragma once

#include "level/scene/level_objects.h"

namespace Quindle {

class GUIEvents;

// The clips of the goal tiles' and the bonus panel's players.
namespace HudClips {
inline constexpr char cTargetHide[] = "TargetHide";
inline constexpr char cBonusShow[] = "BonusShow";
inline constexpr char cBonusCollect[] = "BonusCollect";
}  // namespace HudClips

void HudLayout(Node& panel, GUIEvents& events, LevelObjects& objects);

// Gives the goal panel so many empty tiles, sized to share it.
void AddGoalTiles(Node& goalTiles, int count);

}  // namespace Quindle
