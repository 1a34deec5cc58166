#include "level/menus/gui_events.h"

#include "core/popups/popup_manager.h"
#include "level/flow/level_roles.h"
#include "level/level_manager.h"

namespace Quindle {

void GUIEvents::Pause() {
  LevelManager& level = *LevelManager::THIS();
  level.ShowMenu(*level.objects.menuPause);
}

void GUIEvents::Help() {
  LevelManager& level = *LevelManager::THIS();
  level.ShowMenu(*level.objects.help);
}

void GUIEvents::ActivateTapToReturn(eGamePopups popop, EventLevelOverEventArgs args) {
  tapToReturn->SetActive(true);
  m_prefailedPopup = popop;
  m_args = std::move(args);
}

void GUIEvents::TapToReturnDelegate() {
  tapToReturn->SetActive(false);
  if (const auto& boosters = Role<ILevelBoosters>::Get()) boosters->NormalView();
  OpenPopup(m_prefailedPopup, {m_args, nullptr});
}

}  // namespace Quindle
