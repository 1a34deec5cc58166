/*
 * Lists the configured languages and applies the chosen one on confirming. Until then currentLang
 * holds only the player's pick, and ShowConfirm compares it with the manager's language to decide
 * which button shows.
 */
#include "core/dialogs/lang_popup.h"

#include "core/player/meta_ingame_data_bridge.h"
#include "core/texts/language_manager.h"
#include "core/texts/languages_data.h"
#include "core/transition/scene_names.h"
#include "platform/kit/controls.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void LangPopup::OnStart() {
  const auto& manager = LanguageManager::Instance();
  if (!manager.LanguageData()) return;
  currentLang = manager.CurrentLanguage();
  ShowConfirm();

  for (const LangTextData& entry : manager.LanguageData()->languages) {
    const auto language = ParseEnum<SystemLanguage>(entry.language);
    // An entry whose name matches no SystemLanguage value gets no option, as there would be
    // nothing to switch to.
    if (!language) continue;
    const auto langPanel = Kit::Option(scrollContent, entry.language, {}, Kit::Literal(Localized(entry.language)),
                                       scrollContent->Get<ToggleGroup>());
    langPanel->onValueChanged.Add(*this, [this, language](bool on) {
      // A toggle also reports being switched off, which is ignored, so only the newly chosen
      // option sets the language.
      if (on) OnLanguageClick(*language);
    });
    if (language == currentLang) langPanel->SetOn(true);
  }
}

void LangPopup::OnLanguageClick(SystemLanguage language) {
  currentLang = language;
  ShowConfirm();
}

void LangPopup::ShowConfirm() {
  // Going back to the language in use makes the two equal and hides Confirm again.
  const bool changed = currentLang != LanguageManager::Instance().CurrentLanguage();
  confirm->SetActive(changed);
  confirmDisabled->SetActive(!changed);
}

void LangPopup::OnConfirm() {
  MetaIngameDataBridge::Instance().LangChanged = true;
  Scenes::Load(SceneNames::SPLASH);
  ClosePopup(true);
  LanguageManager::Instance().ChangeLanguage(currentLang);
}

}  // namespace Quindle
