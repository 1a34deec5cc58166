/*
 * Plays a click when a tab turns on, and ties the home controls and the home screen's mode to the
 * home tab.
 */
#include "meta/shell/bottom_panel.h"

#include "core/sound/sound_base.h"
#include "meta/home/home_screen.h"
#include "platform/ui/canvas_group.h"

namespace Quindle {

void BottomPanel::ToggleDelegate(bool on) {
  if (on) SoundBase::PlayClick();
}

void BottomPanel::HomeToggleDelegate(bool on) {
  home->SetAlpha(on ? 1 : 0);
  HomeScreen::Instance()->SetIsHomeScreenModeActive(on);
}

}  // namespace Quindle
