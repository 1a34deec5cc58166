/*
 * Places the same settings panel in a popup and on a page. The popup hands itself to the panel,
 * while the page passes null because it has no popup to close.
 */
#include "core/popups/popup_frame.h"
#include "meta/settings/settings_panel.h"
#include "meta/settings/settings_screens.h"
#include "platform/kit/kit.h"

namespace Quindle {

void SettingPopupLayout(Node& root) {
  auto& popup = root.Add<SettingPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strTabSettings", .size = {960, 1560}});
  AddSettingsPanel(*frame.content, Kit::Fill(16, 36, 16, 24), popup);
}

void SettingsScreenLayout(Node& root) {
  root.Add<SettingsScreen>();
  const auto paper = Kit::Paper(root, "Paper", {.at = {0, -730}, .size = {920, 1410}, .anchor = Kit::Top});
  AddSettingsPanel(paper->GetNode(), Kit::Fill(16, 24, 16, 24), nullptr);
}

}  // namespace Quindle
