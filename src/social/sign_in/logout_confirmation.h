// LOGOUT_CONFIRMATION: asks before the player is signed out and the game starts afresh.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class TextQuindle;

class LogoutConfirmation final : public BasePopup {
 public:
  void InitData() override;
  void YesDelegate();

  Ref<TextQuindle> logoutConfirmDescriptionText;
};

void LogoutConfirmationLayout(Node& root);

}  // namespace Quindle
