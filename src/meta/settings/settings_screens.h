// The two places that offer the settings: the popup MAIN_SETTINGS, and the page. SettingsPanel does the work of both.
#pragma once

#include "core/popups/base_popup.h"
#include "core/shell/base_screen.h"

namespace Quindle {

class SettingPopup : public BasePopup {};

class SettingsScreen : public BaseScreen {
 public:
  SettingsScreen() : BaseScreen(eGameScreens::SETTINGS) {}
  void OnScreenSelected() override {}
};

void SettingPopupLayout(Node& root);
void SettingsScreenLayout(Node& root);

}  // namespace Quindle
