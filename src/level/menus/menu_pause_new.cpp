#include "level/menus/menu_pause_new.h"

#include <utility>

#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "level/level_manager.h"
#include "level/menus/animation_manager.h"
#include "platform/animation/animator.h"
#include "platform/data/prefs.h"
#include "platform/input/input.h"

namespace Quindle {

void MenuPauseNew::OnEnable() {
  m_closing = false;
  soundBtn->Child(0).SetActive(Prefs::GetFloat("Sound") == 0);
  musicBtn->Child(0).SetActive(Prefs::GetFloat("Music") == 0);
}

void MenuPauseNew::OnUpdate() {
  if (!Input::BackDown() || PopupManager::Instance()->IsPopupOpenedOrOpening()) return;
  Input::ConsumeBack();
  OnPauseClick();
}

void MenuPauseNew::OnPauseClick() {
  if (std::exchange(m_closing, true)) return;
  LevelManager::THIS()->Resume();
  GetNode().Get<Animator>()->SetTrigger("CloseMenu");
}

void MenuPauseNew::OnCloseAnimOver() {
  GetNode().SetActive(false);
  // A quick close can overtake the opening, whose end pauses the level.
  LevelManager::THIS()->Resume();
  if (std::exchange(openPowerRushWarning, false)) OpenPopup(eGamePopups::POWERRUSH_WARNING);
}

void MenuPauseNew::OnMusicClick() { AnimationManager::MusicOff(musicBtn->Child(0)); }

void MenuPauseNew::OnSoundClick() { AnimationManager::SoundOff(soundBtn->Child(0)); }

void MenuPauseNew::OnHelp() { OpenPopup(eGamePopups::HELP_POPUP, {}, false, true); }

void MenuPauseNew::OnExitClick() {
  if (m_closing) return;
  // Quitting loses the tier that the level put at stake.
  if (PowerRushEventManager::Running() && MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel > 0) {
    openPowerRushWarning = true;
    OnPauseClick();
    return;
  }
  m_closing = true;
  LevelManager::THIS()->LevelSkipEvent();
}

}  // namespace Quindle
