// Lets the player pick another language, and restarts the scenes in it.
#pragma once

#include "core/popups/base_popup.h"
#include "core/texts/system_language.h"

namespace Quindle {

class LangPopup : public BasePopup {
 public:
  void OnStart() override;
  void OnLanguageClick(SystemLanguage language);
  void OnConfirm();

  Ref<Node> confirm;
  Ref<Node> confirmDisabled;
  // The list, with a toggle group.
  Ref<Node> scrollContent;

 private:
  void ShowConfirm();

  SystemLanguage currentLang = SystemLanguage::Unknown;
};

}  // namespace Quindle
