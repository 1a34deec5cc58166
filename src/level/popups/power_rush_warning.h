// POWERRUSH_WARNING: asks before the player quits a level that was started with a power-rush tier. The level is paused
// while it shows.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Image;

class PowerRushWarning : public BasePopup {
 public:
  PowerRushWarning() { closeOnBack = false; }

  void Quit();
  void PauseGame();

  void OnStart() override;
  void OnPopupOpenComplete() override;
  void OnDarkLayerClicked() override;
  void ClosePopup(bool) override { OnDarkLayerClicked(); }

  Ref<Image> tierIcon;
};

void PowerRushWarningLayout(Node& root);

}  // namespace Quindle
