/*
 * Lays out the two popups that sell things during a level. Each function adds its popup component
 * first, then builds the window and stores the parts that the component changes later.
 */
#include "core/popups/popup_frame.h"
#include "economy/store/shop_list.h"
#include "economy/top_bar/top_hud_manager.h"
#include "level/shop/buy_booster_popup.h"
#include "level/shop/in_game_shop.h"
#include "platform/kit/kit.h"

namespace Quindle {

void BuyBoosterLayout(Node& root) {
  auto& popup = root.Add<BuyBoosterPopup>();
  const auto frame = AddPopupFrame(popup, {.size = {920, 1060}});
  popup.boosterTitle = frame.title;
  Kit::Rays(frame.content, "Rays", {.at = {0, 200}, .size = {520, 520}});
  popup.boosterIcon = Kit::Picture(frame.content, "Booster", "", {.at = {0, 200}, .size = {300, 300}});
  Kit::Bob(popup.boosterIcon, 10);
  // Title, count, description and icon stay empty here; InitData fills them from the catalogue.
  popup.instance = Kit::Number(frame.content, "Count", {.at = {190, 90}, .size = {220, 130}}, {}, {.size = 120});
  popup.boosterDesc = Kit::Body(frame.content, "Description", {.at = {0, -105}, .size = {740, 190}}, {}, {.size = 54});
  const auto buy = Kit::PriceButton(frame.content, "Buy", Kit::Green,
                                    {.at = {0, 130}, .size = {600, 164}, .anchor = Kit::Bottom}, "strBuy");
  // The price is a text inside the button, fetched so that InitData can write the cost there.
  popup.cost = Kit::PriceOf(buy);
  buy->onClick.Add(popup, &BuyBoosterPopup::OnActionButton);
}

void InGameShopLayout(Node& root) {
  auto& popup = root.Add<InGameShop>();
  Node& window = *AddBarePopupFrame(popup).window;
  Kit::PageBackground(window);
  // The list fills the window below the header, whose height is left free at the top.
  AddShopList(window, Kit::Fill(0, Kit::PAGE_HEADER_HEIGHT, 0, 0)).announcesResults = false;
  const auto header = Kit::PageHeader(window, "Header", {});
  // Just an empty band; InGameShop::OnStart builds the bar in it, and both use the same height.
  popup.topPanelObj = Kit::Group(window, "TopPanel", Kit::TopBand(TopHudManager::HEIGHT));
  CloseOnClick(*Kit::CloseButton(header, "Close", {.at = {-100, 6}, .anchor = Kit::Right}), popup);
}

}  // namespace Quindle
