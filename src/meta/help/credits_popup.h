// CREDITS_POPUP: who made the game, and what it owes to others. It takes no data.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class CreditsPopup : public BasePopup {};

void CreditsLayout(Node& root);

}  // namespace Quindle
