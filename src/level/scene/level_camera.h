// Sizes and places the camera: by the screen's shape for the play screen, and round the board for the level.
#pragma once

#include <vector>

#include "level/rules/level_rules.h"
#include "platform/base/geometry.h"

namespace Quindle {

class LevelManager;

class LevelCamera {
 public:
  explicit LevelCamera(LevelManager& level) : m_level(level) {}

  void FramePlayScreen();
  // As close as `apAspectOrthoSizePairs` allows, with the whole board in the room that the HUD leaves.
  void FrameLevel();
  // Frames the level anew when the window has been resized.
  void Update();

  Vec2 mainCamInitPos{0};
  std::vector<AspectOrthoSize> apAspectOrthoSizePairs{
      {1.78f, 8.3f}, {2, 9.3f}, {2.17f, 10.1f}, {2.3f, 10.7f}, {2.6f, 12.1f}};

 private:
  LevelManager& m_level;
  // Zero while the play screen shows.
  Vec2 m_framedFor{0};
};

}  // namespace Quindle
