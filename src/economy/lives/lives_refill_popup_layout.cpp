/*
 * Builds the refill popup and hands its labels and nodes to the LivesRefillPopup component, which
 * fills them in. The upper well shows the lives and the countdown; the column below holds the coin
 * offer and the ad offer, whose clicks go to OnRefill and OnAdButton.
 */
#include "core/popups/popup_frame.h"
#include "economy/lives/lives_refill_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void LivesRefillLayout(Node& root) {
  auto& popup = root.Add<LivesRefillPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strRefillTitle", .size = {920, 1180}});
  const auto well = Kit::Well(frame.content, "Lives", {.at = {0, -300}, .size = {760, 500}, .anchor = Kit::Top});
  Kit::Glow(well, "Glow", {.at = {0, 70}, .size = {520, 460}}, Color::White());
  const auto heart = Kit::Picture(well, "Heart", "kit/heart_big", {.at = {0, 70}, .size = {330, 330}});
  // A child of the heart, so the number pulses along with it.
  popup.LiveCount = Kit::Number(heart, "Count", {.at = {0, 10}, .size = {200, 170}}, {}, {.size = 160, .on = Kit::Red});
  Kit::Pulse(heart);
  Kit::Body(well, "Next", {.at = {-185, -165}, .size = {330, 110}}, "strRefillNextLife", {.size = 54});
  popup.LiveTimer = Kit::Pill(well, "Timer", "kit/clock", {.at = {185, -165}, .size = {330, 96}}).label;

  const auto offers =
      Kit::Column(frame.content, "Offers", {.at = {0, 250}, .size = {760, 440}, .anchor = Kit::Bottom}, 14);
  const auto refill = Kit::PriceButton(offers, "Refill", Kit::Green, {.size = {680, 170}}, "strRefillAll");
  // The price label stays with the popup, since InitData writes the configured cost into it.
  popup.refillValue = Kit::PriceOf(refill);
  refill->onClick.Add(popup, &LivesRefillPopup::OnRefill);
  // Hidden, like the ad button below, until OnStart finds that a video can be shown.
  popup.AdsDetails =
      Kit::Body(offers, "AdsDetails", {.size = {760, 66}}, "strRefillAdDetails")->GetNode().SetActive(false);
  const auto ad = Kit::Button(offers, "AdsButton", Kit::Blue, {.size = {560, 146}}, "strRefillOneLife", "kit/video");
  ad->onClick.Add(popup, &LivesRefillPopup::OnAdButton);
  popup.AdsButton = ad->GetNode().SetActive(false);
}

}  // namespace Quindle
