/*
 * Pauses the running level once the warning has opened, and resumes it however the warning is
 * answered. Playing on simply closes it; quitting closes it and then skips the level.
 */
#include "level/popups/power_rush_warning.h"

#include "core/player/meta_ingame_data_bridge.h"
#include "economy/power_rush/power_rush_picture.h"
#include "level/level_manager.h"
#include "platform/base/frame_time.h"
#include "platform/ui/image.h"

namespace Quindle {

void PowerRushWarning::OnStart() {
  tierIcon->SetSprite(PowerRushPicture(MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel));
}

void PowerRushWarning::OnPopupOpenComplete() {
  LevelManager& level = *LevelManager::THIS();
  // Answered while it was still opening, it would leave the level paused for good.
  if (closeInitiated || level.gameStatus() != GameState::Playing) return;
  level.SetGameStatus(GameState::Pause);
  PauseGame();
}

void PowerRushWarning::PauseGame() { Time::SetScale(0); }

void PowerRushWarning::OnDarkLayerClicked() {
  LevelManager::THIS()->Resume();
  BasePopup::OnDarkLayerClicked();
}

void PowerRushWarning::Quit() {
  if (closeInitiated) return;
  // Goes through the normal close first, so the level is resumed before it is told to skip.
  OnDarkLayerClicked();
  LevelManager::THIS()->LevelSkipEvent();
}

}  // namespace Quindle
