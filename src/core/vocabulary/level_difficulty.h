// A level's difficulty class, which picks its goals popup and its reward.
#pragma once

#include "platform/data/enum_names.h"

namespace Quindle {

enum class LevelDifficulty { EASY, MEDIUM, HARD };
QUINDLE_ENUM_NAMES(LevelDifficulty, EASY, MEDIUM, HARD)

}  // namespace Quindle
