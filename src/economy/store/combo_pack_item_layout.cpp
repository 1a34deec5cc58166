/*
 * Builds a combo pack's row from kit parts, wires its buy button to the item, and lets InitData
 * fill in the pack's own texts, contents and price.
 */
#include "economy/store/combo_pack_item.h"
#include "economy/store/shop_list.h"
#include "platform/kit/kit.h"

namespace Quindle {

ComboPackItem& AddComboPackRow(ShopList& list, const StoreIAPItem& pack, int index) {
  constexpr float ROW_WIDTH = 1000;
  Node& slot = *Kit::Group(list.comboPacksPanel, pack.InternalProductId, {.size = {ROW_WIDTH, 440}});
  // ShowComboPackFeedback finds the item through the child name "Frame", so the two must change
  // together.
  Node& row = Kit::Panel(slot, "Frame", index % 2 ? Kit::Red : Kit::Purple, Kit::Fill(0, 24, 0, 0))->GetNode();
  auto& item = row.Add<ComboPackItem>();
  const auto paper = Kit::Paper(row, "Paper", Kit::TopBand(250, 22, 22));
  item.rewardPanel = Kit::Row(paper, "RewardPanel", {.at = {0, 4}, .size = {920, 0}}, 0)->GetNode();
  item.packName = Kit::Title(row, "Name", {.at = {320, 84}, .size = {560, 96}, .anchor = Kit::BottomLeft}, {},
                             {.size = 70, .align = TextAlign::Left});
  item.popularBanner =
      Kit::Badge(row, "PopularBanner", {}, {.at = {-190, -6}, .size = {300, 70}, .anchor = Kit::TopRight}, Kit::Gold);
  const auto buy =
      Kit::Button(row, "Buy", Kit::Green, {.at = {-185, 84}, .size = {310, 120}, .anchor = Kit::BottomRight});
  buy->onClick.Add(item, &ComboPackItem::OnPurchase);
  item.packPriceText = Kit::LabelOf(buy->GetNode());
  // The first row gets pile 1 and the fourth pile 4; after that FillPackContents caps the picture
  // at 4.
  item.coinPile = index + 1;
  // Comes last, because UpdateUI writes through the refs assigned above.
  item.InitData(pack, list);
  return item;
}

}  // namespace Quindle
