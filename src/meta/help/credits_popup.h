// CREDITS_POPUP: who made the game, and what it owes to others. It takes no data.
#pragma once

#include "core/popups/base_popup.h"
#include "core/texts/language_manager.h"
#include "platform/ui/text.h"

namespace Quindle {

class CreditsPopup : public BasePopup {
 public:
  void InitData() override { textComponent->SetText(Localized(creditsText)); }

  // The text id of the credits.
  std::string creditsText = "strCreditsText";
  Ref<Text> textComponent;
};

void CreditsLayout(Node& root);

}  // namespace Quindle
