// Announces a newer version. Data: [0] the release notes; [1] true when the notice cannot be dismissed.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Button;
class Text;

class AppUpdatePopup : public BasePopup {
 public:
  void InitData() override;
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override { ClosePopup(true); }
  void OnDownload();

  Ref<Text> textMain;
  Ref<Button> closeButton;

 private:
  bool forceUpdate = false;
};

}  // namespace Quindle
