// The base of the popups that are shows rather than dialogs. One counts as open at once, closes neither on back nor on
// its backdrop, and is gone the moment that it closes itself.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class RewardPopup : public BasePopup {
 public:
  RewardPopup() { closeOnBack = false; }

  void OnOpen(Action callback, const PopupData& data) override;
  void OnClose(Action callback) override;
};

}  // namespace Quindle
