// The design of a large obstacle: its size, its rules and its pictures.
#pragma once

#include <string>
#include <vector>

#include "board/effects/destroy_effects.h"
#include "platform/base/color.h"
#include "platform/data/enum_names.h"

namespace Quindle {

// In the order of the LO_ cell kinds and goals.
enum class LargeObstacleType {
  MultiLayer,
  MultiStage,
  ColorChanging,
  MultiLayerPwrup,
  MultiStagePinata,
  MultiLayerColored,
  MultiStageHidden,
  MultiLayerColored_v2,
  MultiStageColored
};
QUINDLE_ENUM_NAMES(LargeObstacleType, MultiLayer, MultiStage, ColorChanging, MultiLayerPwrup, MultiStagePinata,
                   MultiLayerColored, MultiStageHidden, MultiLayerColored_v2, MultiStageColored)

struct LargeObstaclePrefab {
  struct Layer {
    std::string sprite;
    // From the obstacle's middle.
    Vec2 at{0};
    int matchColor = 0;
  };

  LargeObstacleType type;
  int colSpan = 2;
  int rowSpan = 2;
  // Behind the layers; may be empty.
  std::string tray{};
  // Bottom first. Of a multi-stage kind, the bottom one is the prize.
  std::vector<Layer> layers{};
  bool bShowAllLayers = false;
  // A colour hit takes only the top layer.
  bool bOrderedCollection = false;
  // Covered cells that count in one step of a cascade; 0 is all.
  int maxHitsPerMove = 0;
  bool hitByPowerupOnly = false;
  bool bUseNoEffect = false;
  float collectEndScale = 0.5f;
  // Of its bits, as a stage or the whole of it breaks.
  Color debris{};
  float refillDelay = 0.5f;
  std::vector<std::string> sprColorChanger{};
  float clrChangePeriod = 0.3f;

  bool MatchesSquareType(SquareTypes squareType) const {
    return static_cast<int>(squareType) == static_cast<int>(SquareTypes::LO_MULTILAYER) + static_cast<int>(type);
  }
};

// Indexed by the template numbers of level texts.
const std::vector<LargeObstaclePrefab>& LargeObstaclePrefabs();
// The records of the multi-stage kinds' stages.
std::vector<sqDestroyEffectData> LargeObstacleBreakEffects();

}  // namespace Quindle
