// The shop page of the bottom bar.
#pragma once

#include "core/shell/base_screen.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class ShopList;

class ShopScreen : public Singleton<ShopScreen, BaseScreen> {
 public:
  // It is the instance from the start, as the top bar reaches it before it has ever been shown.
  ShopScreen() : Singleton(eGameScreens::SHOP) { TakeOverInstance(); }

  // Switches to this page, scrolled to the coin packs.
  void GotoShopGemsPack();
  void OnScreenSelected() override;
  void OnEnable() override { OnScreenSelected(); }

  Ref<ShopList> list;
};

void ShopScreenLayout(Node& root);

}  // namespace Quindle
