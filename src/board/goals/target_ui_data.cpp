/*
 * Names the icon sprite of each kind of goal and collects the icons that exist into the game data.
 * MakeGameData runs through the goal types in turn, asks TargetIconName for a path and keeps a
 * record only where a sprite is found under it.
 */
#include "board/goals/target_ui_data.h"

#include "platform/data/strings.h"

namespace Quindle {

std::string TargetIconName(TargetType type) {
  using enum TargetType;
  switch (type) {
    case ITEM1: return "board/pieces/heart";
    case ITEM2: return "board/pieces/pup";
    case ITEM3: return "board/pieces/chick";
    case ITEM4: return "board/pieces/frog";
    case ITEM5: return "board/pieces/fish";
    case ITEM6: return "board/pieces/cat";
    case INGREDIENT1: return "board/items/bone";
    case INGREDIENT2: return "board/items/milk";
    case SOLID_BLOCK: return "board/obstacles/solid_1";
    case THRIVING: return "board/regions/foam";
    case PWR_FIRECRACKER: return "board/powerups/firecracker";
    case PWR_EXPLOSIVE: return "board/powerups/explosive";
    case PWR_VERTICAL_STRIPPED: return "board/powerups/striped_vertical";
    case PWR_HORIZONTAL_STRIPPED: return "board/powerups/striped_horizontal";
    case PWR_TNT: return "board/powerups/tnt";
    case PWR_RAINBOW: return "board/powerups/rainbow";
    case SI_SINGLESTAGE: return "board/special/biscuit";
    case SI_SINGLESTAGE_PWUP: return "board/special/tin";
    case SI_MULTISTAGE: return "board/special/egg_0";
    case SI_MULTISTAGE_PWUP: return "board/special/coconut_0";
    case SI_MULTISTAGE_HIDDEN: return "board/special/mouse";
    case SI_MULTISTAGE_HIDDEN_PWUP: return "board/special/pearl";
    case SI_SINGLESTAGE_COLORED: return "board/special/yarn_any";
    case SI_SINGLESTAGE_COLOR_CHANGING: return "board/special/butterfly_any";
    case SI_MULTISTAGE_COLORED: return "board/special/bowls_any";
    // A new kind needs no case here if its picture follows the naming rule: DC_01 gives
    // "board/goals/dc_01".
    default: return "board/goals/" + ToLower(EnumName(type));
  }
}

GameData MakeGameData() {
  GameData data;
  for (const TargetType type : EnumValues<TargetType>()) {
    // A kind without a sprite is skipped and leaves no gap, so a record's position is not the
    // number of its type. Look records up by their type, or through a map built from them.
    if (Sprite icon = Sprite::Find(TargetIconName(type))) data.TargetUIData.push_back({type, std::move(icon)});
  }
  return data;
}

}  // namespace Quindle
