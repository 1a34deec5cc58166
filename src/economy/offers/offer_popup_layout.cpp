/*
 * Builds the node tree for both offer popups and hands its parts to OfferPopup, which finds the
 * children of a pack panel by the names given here.
 */
#include "core/popups/popup_frame.h"
#include "economy/offers/offer_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Each pack adds this much to the frame's height; its panel is 50 shorter, which leaves a gap
// between two panels.
constexpr float PACK_HEIGHT = 400;

Node& AddPackPanel(OfferPopup& popup, Node& content, int index) {
  // The first panel sits at -690 and the second at -1090, each 350 high.
  const Kit::Place place{.at = {0, -690 - PACK_HEIGHT * index}, .size = {830, PACK_HEIGHT - 50}, .anchor = Kit::Top};
  Node& panel = Kit::Well(content, "Pack" + std::to_string(index + 1), place)->GetNode();
  Kit::Badge(panel, "Banner", {}, {.at = {-190, 66}, .size = {380, 76}, .anchor = Kit::Bottom},
             index ? Kit::Red : Kit::Blue);
  Kit::Group(panel, "Rewards", {.at = {0, 58}, .size = {790, 220}});
  Kit::Button(panel, "Buy", Kit::Green, {.at = {215, 66}, .size = {350, 120}, .anchor = Kit::Bottom})
      ->onClick.Add(popup, index ? &OfferPopup::OnBuyOffer2 : &OfferPopup::OnBuyOffer1);
  // Hidden until UpdateOfferUI or a purchase shows it.
  Kit::Picture(panel, "Bought", "kit/tick", {.size = {200, 200}})->GetNode().SetActive(false);
  return panel;
}

}  // namespace

Layout OfferLayout(int packs) {
  return [packs](Node& root) {
    auto& popup = root.Add<OfferPopup>();
    // The frame is 1130 high for one pack and 1530 for two.
    const auto frame =
        AddPopupFrame(popup, {.size = {960, 730 + PACK_HEIGHT * packs}, .frame = Kit::Gold, .at = {0, -70}});
    popup.header = frame.title;
    const auto view = Kit::Group(frame.content, "View", {.at = {0, -240}, .size = {800, 400}, .anchor = Kit::Top});
    popup.bgImage = Kit::Background(view, "Picture", "Images/episodes_thumb/bg_1/pets_bg");
    Kit::Picture(view, "Frame", "meta/picture_frame", Kit::Fill(-14));
    const Kit::PillParts clock =
        Kit::Pill(view, "Timer", "kit/clock", {.at = {0, -6}, .size = {340, 92}, .anchor = Kit::Bottom});
    popup.timer = clock.node->Add<CountDownTimer>();
    popup.timer->timerTxt = clock.label;
    popup.offerPanel1 = AddPackPanel(popup, *frame.content, 0);
    // With one pack offerPanel2 stays empty, and the popup tests for that before using it.
    if (packs > 1) popup.offerPanel2 = AddPackPanel(popup, *frame.content, 1);
    popup.footer =
        Kit::Note(frame.content, "Footer", {.at = {0, 70}, .size = {800, 90}, .anchor = Kit::Bottom}, {}, {.size = 44});
  };
}

}  // namespace Quindle
