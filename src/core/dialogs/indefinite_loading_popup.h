// Blocks the screen while an answer is awaited. Its opener ends it with PopupManager::PopFromStack.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class IndefiniteLoadingPopup : public BasePopup {
 public:
  IndefiniteLoadingPopup() { closeOnBack = false; }

  void OnOpen(Action callback, const PopupData& /*data*/) override {
    OnSettingParent();
    callback();
  }
};

}  // namespace Quindle
