// The plain records that a level text is read into.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary/items_types.h"
#include "core/vocabulary/player_skill_level.h"
#include "core/vocabulary/square_types.h"
#include "core/vocabulary/target_type.h"
#include "platform/base/ref.h"

namespace Quindle {

class Node;

constexpr int MAX_SQUARES = 121;
constexpr int MAX_COLORS = 6;
constexpr int INGREDIENT_KINDS = 2;
// How many values a bonus overlay can carry.
constexpr int PLUS_N_VALUE_COUNT = 3;

using PerSkill = std::array<int, PLAYER_SKILL_LEVEL_COUNT>;
// [ItemsTypes value][skill level]
using PerKindAndSkill = std::array<PerSkill, static_cast<size_t>(ItemsTypes::count)>;

struct SquareBlocks {
  SquareTypes block = SquareTypes::EMPTY;
  SquareTypes obstacle = SquareTypes::NONE;
  int nLayer = 0;  // index of the obstacle's top layer
  int startClr = 0;
};

// The piece that a level places on one cell.
struct ItemEditor {
  int color = 0;  // for an ingredient its number, for a special piece its template
  ItemsTypes type = ItemsTypes::ANY;
  int nLayer = 0;
  int startAtClr = 0;
};

struct DisabledPowerup {
  ItemsTypes powerup = ItemsTypes::NONE;
  ItemsTypes fallback = ItemsTypes::NONE;
};

struct TargetData {
  TargetType type = TargetType::NONE;
  int count = 0;
  int iMisc1 = 0;  // for an ingredient goal the most on the board at once, 0 for any number
  int indxPreFlyAnim = 0;
  Ref<Node> transIcon{};
  int left = 0;
};

// In the order of their goal types, which begin at SI_SINGLESTAGE.
enum class SpecialItemType {
  SingleStage,
  SingleStagePwup,
  MultiStage,
  MultiStagePwup,
  MultiStageHidden,
  MultiStageHiddenPwup,
  SingleStageColored,
  SingleStageColorChanging,
  MultiStageColored,
};
QUINDLE_ENUM_NAMES(SpecialItemType, SingleStage, SingleStagePwup, MultiStage, MultiStagePwup, MultiStageHidden,
                   MultiStageHiddenPwup, SingleStageColored, SingleStageColorChanging, MultiStageColored)

// When refills bring pieces of one special template. A maximum of 0 is no limit.
struct SpecialItemConfig {
  int genProb = 0;
  int maxOnGrid = 0;
  int maxTotal = 0;
  int prefabIndx = 0;
  int startAtLayer = 0;
  int startAtClr = 0;
  std::string genCols;
  std::optional<std::vector<int>> genColsList;
  SpecialItemType type = SpecialItemType::SingleStage;
  int totalGen = 0;
  int totalOnGrid = 0;
};

}  // namespace Quindle
