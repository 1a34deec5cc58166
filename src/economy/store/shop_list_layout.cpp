/*
 * Builds the scrolling shop and its coin rows. AddShopList creates the scroll view and two
 * columns, combos first so that they stand on top, and leaves them empty. InitAllPanels adds the
 * rows when the list starts, so both panel refs must be set by then.
 */
#include "core/sound/sound_base.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/shop_list.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr float ROW_WIDTH = 1000;
constexpr int COIN_PILES = 5;

Ref<Button> AddBuyButton(Node& row, const StoreIAPItem& pack, const Kit::Place& place) {
  return Kit::Button(row, "Buy", Kit::Green, place,
                     Kit::Literal(IAPManager::GetProductPriceString(pack.ProductIDAndroid, pack.DefaultPrice)));
}

}  // namespace

void ShopList::AddCoinRow(const StoreIAPItem& pack, int index) {
  Node& row = Kit::Card(coinPacksPanel, pack.InternalProductId, Kit::Cream, {.size = {ROW_WIDTH, 196}})->GetNode();
  row.Add<StoreItemData>().IapItem = pack;
  // Row 0 shows coins_0 and row 4 coins_4; later rows repeat coins_4, the last of the five
  // pictures.
  const std::string pile = fmt::format("economy/coins_{}", std::min(index, COIN_PILES - 1));
  // ShowCoinPackFeedback looks this picture up by the name "Coins" to animate it.
  Kit::Picture(row, "Coins", pile, {.at = {135, 4}, .size = {210, 176}, .anchor = Kit::Left});
  Kit::Heading(row, "Amount", {.at = {-40, 30}, .size = {380, 96}}, Kit::Literal(pack.Contents().CoinReward),
               {.size = 88, .align = TextAlign::Left});
  Kit::Note(row, "Name", {.at = {-40, -44}, .size = {380, 56}}, pack.TitleStringId,
            {.size = 44, .align = TextAlign::Left});
  // The id is captured by value, because the pack is a reference that may be gone by the time of
  // the tap.
  AddBuyButton(row, pack, {.at = {-185, 4}, .size = {310, 124}, .anchor = Kit::Right})
      ->onClick.Add(*this, [this, id = pack.ProductIDAndroid] {
        SoundBase::PlayClick();
        PurchaseIAP(id);
      });
}

ShopList& AddShopList(Node& parent, const Kit::Place& place) {
  const Ref<ScrollView> scroll = Kit::ScrollList(parent, "ShopList", place, 18);
  auto& list = scroll->GetNode().Add<ShopList>();
  list.scrollList = scroll;
  list.comboPacksPanel = Kit::Column(scroll->Content(), "ComboPacks", {.size = {ROW_WIDTH, 0}}, 18)->GetNode();
  list.coinPacksPanel = Kit::Column(scroll->Content(), "CoinPacks", {.size = {ROW_WIDTH, 0}}, 18)->GetNode();
  return list;
}

}  // namespace Quindle
