/*
 * Runs the open and close callbacks at once, and reloads the meta scene on closing if a level was
 * skipped.
 */
#include "core/dialogs/core_loop_popup.h"

#include "core/player/local_data_manager.h"
#include "core/transition/scene_names.h"
#include "platform/data/build_settings.h"
#include "platform/kit/buttons.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void CoreLoopPopup::OnCreate() {
  // Live builds return before any handler is attached, so the pictures ignore taps there.
  if (BuildSettings::Instance().liveBuild) return;
  for (const auto& picture : {boardObj, suppliesObj})
    Kit::Tappable(picture)->onClick.Add(*this, &CoreLoopPopup::LevelCheat);
}

void CoreLoopPopup::OnOpen(Action callback, const PopupData& /*data*/) {
  OnSettingParent();
  callback();
}

void CoreLoopPopup::OnClose(Action callback) {
  Dismiss();
  callback();
  // Taps only raise the level and set the flag; loading waits until here, so several taps cost one
  // reload.
  if (levelChanged) Scenes::Load(SceneNames::META);
}

void CoreLoopPopup::LevelCheat() {
  UserData& player = LocalDataManager::Instance().UserData();
  player.SetCurrentMatchThreeLevel(player.CurrentMatchThreeLevel() + 1);
  levelChanged = true;
}

}  // namespace Quindle
