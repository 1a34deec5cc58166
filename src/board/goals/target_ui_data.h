// How each kind of goal is shown.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/target_type.h"
#include "platform/render/sprite.h"

namespace Quindle {

struct TargetUIData {
  TargetType type = TargetType::NONE;
  Sprite icon{};
  std::string description{};
};

struct GameData {
  std::vector<Quindle::TargetUIData> TargetUIData;
};

// The sprite of a goal's icon; it needs no level. A kind without a picture on the board has "board/goals/" and its
// name in lower case.
std::string TargetIconName(TargetType type);
// One record for every kind of goal that has an icon.
GameData MakeGameData();

}  // namespace Quindle
