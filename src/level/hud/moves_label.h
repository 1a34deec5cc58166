// The small picture on the limit's panel: arrows on a level of moves, a stopwatch on a timed one.
#pragma once

#include <array>

#include "level/level_manager.h"
#include "platform/ui/image.h"

namespace Quindle {

class MovesLabel : public Component {
 public:
  void OnEnable() override { LevelManager::Events().OnLevelLoaded.Add(*this, &MovesLabel::Reset); }
  void OnDisable() override { LevelManager::Events().OnLevelLoaded.Remove(*this); }

  void Reset() {
    if (const LevelManager* level = LevelManager::THIS()) GetNode().Get<Image>()->sprite = sprites[level->IsTimed()];
  }

  std::array<Sprite, 2> sprites{Sprite::Named("level/moves"), Sprite::Named("level/time")};
};

}  // namespace Quindle
