/*
 * Builds the power-rush warning: the tier at stake beside a sad mascot, the text, and two buttons
 * to quit or play on. The tier's picture is left empty for OnStart to set.
 */
#include "core/popups/popup_frame.h"
#include "core/widgets/mascot.h"
#include "level/popups/power_rush_warning.h"
#include "platform/kit/kit.h"

namespace Quindle {

void PowerRushWarningLayout(Node& root) {
  auto& popup = root.Add<PowerRushWarning>();
  const auto frame =
      AddPopupFrame(popup, {.title = "strPowerRushWarningTitle", .size = {920, 1000}, .frame = Kit::Purple});

  const auto well = Kit::Well(frame.content, "Well", Kit::TopBand(380, 60, 50));
  Kit::Rays(well, "Rays", {.at = {150, 0}, .size = {400, 400}});
  popup.tierIcon = Kit::Picture(well, "TierIcon", "", {.at = {150, 0}, .size = {240, 240}});
  Kit::Rock(popup.tierIcon);
  Mascot::Create(well->GetNode(), {-170, 0}, 330).SetMood(Mascot::Mood::Sad);
  Kit::Body(frame.content, "Info", {.at = {0, -105}, .size = {760, 150}}, "strPowerRushWarning");

  // The buttons are 370 wide and centred 198 to either side, which leaves 2 x 198 - 370 = 26
  // between them.
  const auto place = [](float x) { return Kit::Place{.at = {x, 130}, .size = {370, 150}, .anchor = Kit::Bottom}; };
  Kit::Button(frame.content, "QuitLevel", Kit::Red, place(-198), "strPowerRushQuit")
      ->onClick.Add(popup, &PowerRushWarning::Quit);
  CloseOnClick(*Kit::Button(frame.content, "PlayOn", Kit::Green, place(198), "strPowerRushStay"), popup);
}

}  // namespace Quindle
