// Asks before the back key ends the game.
#pragma once

#include "core/popups/base_popup.h"
#include "platform/scene/engine.h"

namespace Quindle {

class QuitConfirmation : public BasePopup {
 public:
  void OnYes() { Engine::RequestQuit(); }
};

}  // namespace Quindle
