// SHOP_INGAME: the shop's packs under a top bar of their own, over a level. It takes no data.
#pragma once

#include "core/popups/base_popup.h"

namespace Quindle {

class Animator;

// Its top bar slides down when it opens, and back up as it closes.
class InGameShop : public BasePopup {
 public:
  void ClosePopup(bool playSound = true) override;
  void OnDarkLayerClicked() override;

  void OnStart() override;

  // Where the top bar goes.
  Ref<Node> topPanelObj;
  // Its triggers are "AnimIn" and "AnimOut".
  Ref<Animator> topPanel;
};

void InGameShopLayout(Node& root);

}  // namespace Quindle
