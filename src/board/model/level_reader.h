// One pass over a level text: the header's keys, the cell rows, then the piece rows.
#pragma once

#include <string_view>

#include "board/model/level_config.h"

namespace Quindle {

// The model that `text` gives, starting from the few settings of `previous` that a text may leave out.
// Throws LevelFormatError, naming the level, the line and the reason.
LevelConfig ReadLevelText(const LevelConfig& previous, std::string_view text, int levelNumber);

}  // namespace Quindle
