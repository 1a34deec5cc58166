/*
 * Wraps one ShopList as a page, names the page to analytics when it is selected, and can bring the
 * player here with the list scrolled to the coins.
 */
#include "economy/store/shop_screen.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/shell/shell_roles.h"
#include "economy/store/shop_list.h"

namespace Quindle {

void ShopScreen::GotoShopGemsPack() {
  Role<IMetaShell>::Get()->RiderctToScreen(eGameScreens::SHOP);
  list->ScrollToCoins();
}

void ShopScreen::OnScreenSelected() { CustomAnalyticsEvent::SetCurrentScreen("screen_shop"); }

void ShopScreenLayout(Node& root) { root.Add<ShopScreen>().list = AddShopList(root, Kit::Fill()); }

}  // namespace Quindle
