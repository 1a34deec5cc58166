/*
 * Fills the banner from the loaded level: its number goes into the title, and each of its targets
 * is added under targetsRoot.
 */
#include "level/hud/pre_play.h"

#include "core/texts/language_manager.h"
#include "level/hud/goal_row.h"
#include "level/level_manager.h"
#include "platform/ui/text.h"

namespace Quindle {

void PrePlay::InitTargets() {
  const LevelManager& level = *LevelManager::THIS();
  title->SetText(Localized("strLevelTitle", level.currentLevel));
  for (const TargetData& goal : level.LC->targets) {
    AddGoal(*targetsRoot, goal.type, goal.count);
  }
}

}  // namespace Quindle
