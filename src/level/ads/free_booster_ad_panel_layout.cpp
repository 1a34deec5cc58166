/*
 * Adds the panel component with its two offer buttons, both hidden until FreeBoosterAdPanel shows
 * one.
 */
#include "level/ads/free_booster_ad_panel.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

Node& AddOffer(FreeBoosterAdPanel& panel, std::string_view name, std::string_view prize,
               void (FreeBoosterAdPanel::*click)()) {
  // Both offers use the same place in the row, which works because Init sets up one or the other
  // for a level.
  const auto button =
      Kit::Button(panel, name, Kit::Purple, {.at = {-190, -4}, .size = {330, 104}, .anchor = Kit::Right},
                  "strLevelAdFree", "kit/video");
  button->onClickBuiltIn.Add(panel, click);
  Kit::Glow(button, "Glow", {.at = {-40, 4}, .size = {200, 200}, .anchor = Kit::Left});
  Kit::Rock(Kit::Picture(button, "Prize", prize, {.at = {-40, 4}, .size = {124, 124}, .anchor = Kit::Left}));
  return button->GetNode().SetActive(false);
}

}  // namespace

void FreeBoosterAdPanelLayout(Node& row) {
  auto& panel = row.Add<FreeBoosterAdPanel>();
  panel.mainPanel = AddOffer(panel, "FreeBoosterAd", "icons/boosters/shovel", &FreeBoosterAdPanel::OnClick);
  panel.powerUpPanel = AddOffer(panel, "FreePowerupAd", "icons/boosters/stripes", &FreeBoosterAdPanel::OnPowerupClick);
}

}  // namespace Quindle
