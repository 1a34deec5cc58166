// The player's skill band. Every per-skill table of a level has one entry for each.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class PlayerSkillLevel { SL_1, SL_2, SL_3, SL_4, SL_5 };
QUINDLE_ENUM_NAMES(PlayerSkillLevel, SL_1, SL_2, SL_3, SL_4, SL_5)

constexpr int PLAYER_SKILL_LEVEL_COUNT = 5;

}  // namespace Quindle
