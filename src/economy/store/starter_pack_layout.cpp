/*
 * Builds the popup's nodes once from the first pack of type STARTER_PACK and hands the
 * StarterPackPopup component the nodes that it changes later. Nothing here counts down or buys:
 * the timer's text is left to the popup, and a tap on the button goes to OnBuyPack. The price is
 * looked up as the layout runs.
 */
#include "core/popups/popup_frame.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "economy/store/starter_pack.h"
#include "platform/kit/kit.h"

namespace Quindle {

void StarterPackLayout(Node& root) {
  auto& popup = root.Add<StarterPackPopup>();
  const std::vector<StoreIAPItem> packs = IAPManager::PacksOfType(eStoreIAPItemType::STARTER_PACK);
  if (!packs.empty()) popup.iapData = packs.front();
  // Without a configured pack iapData stays empty and a default item fills the layout, so the
  // popup is still built.
  const StoreIAPItem pack = popup.iapData.value_or(StoreIAPItem{});

  const auto frame = AddPopupFrame(popup, {.title = pack.TitleStringId, .size = {960, 1240}, .frame = Kit::Purple});
  popup.title = frame.title;
  Kit::Rays(frame.content, "Rays", {.at = {0, 320}, .size = {640, 460}});
  Kit::Picture(frame.content, "Chest", "meta/chest_gold_open", {.at = {0, 320}, .size = {340, 340}});
  Kit::Picture(frame.content, "Cat", "Images/pets/cat", {.at = {-280, 290}, .size = {240, 260}});
  Kit::Picture(frame.content, "Bunny", "Images/pets/bunny", {.at = {280, 305}, .size = {240, 290}});
  const auto well = Kit::Well(frame.content, "Contents", {.at = {0, -30}, .size = {830, 270}});
  // The sale shows its coins and boosters; the time of infinite lives that it also grants is not shown.
  GenericRewardData shown = pack.Contents();
  // Only the local copy changes, so the pack in iapData keeps its duration.
  shown.InfiniteLivesDuration = 0;
  popup.rewardPanel = AddPackContents(well->GetNode(), shown, 2, 800);
  if (!pack.PackTag.empty())
    popup.tag = Kit::LabelOf(*Kit::Badge(well, "Tag", pack.PackTag, {.size = {380, 74}, .anchor = Kit::Top}));
  // The timer and the expired notice share one place, so they must not be active together; the
  // notice starts hidden.
  const Kit::Place line{.at = {0, -245}, .size = {780, 80}};
  popup.timerText = Kit::Heading(frame.content, "Timer", line);
  popup.timerObj = popup.timerText->GetNode();
  popup.expireObj = Kit::Heading(frame.content, "Expired", line, "strExpired")->GetNode();
  popup.expireObj->SetActive(false);
  popup.buyBttn =
      Kit::Button(frame.content, "Buy", Kit::Green, {.at = {0, 135}, .anchor = Kit::Bottom},
                  Kit::Literal(IAPManager::GetProductPriceString(pack.ProductIDAndroid, pack.DefaultPrice)));
  popup.value = Kit::LabelOf(popup.buyBttn->GetNode());
  popup.buyBttn->onClick.Add(popup, &StarterPackPopup::OnBuyPack);
}

}  // namespace Quindle
