/*
 * Builds the goals popup on the shared booster frame, putting the goals into the top space which
 * that frame leaves free.
 */
#include "economy/power_rush/power_rush_picture.h"
#include "level/hud/goal_row.h"
#include "level/popups/level_goals_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void LevelGoalsPopupLayout(Node& root, bool hard) {
  auto& popup = root.Add<LevelGoalsPopup>();
  const auto frame = AddBoosterChoiceFrame(popup, hard, "strLevelPlay");
  Kit::Heading(frame.content, "GoalsTitle", {.at = {0, -74}, .anchor = Kit::Top}, "strLevelGoals");
  const auto well = Kit::Well(frame.content, "GoalsWell", {.at = {0, -244}, .size = {760, 240}, .anchor = Kit::Top});
  popup.goals = AddGoalRow(well->GetNode(), 730);

  popup.powerRushIcon =
      Kit::Group(frame.window, "PowerRush", {.at = {46, -110}, .size = {170, 170}, .anchor = Kit::TopLeft});
  // UpdatePowerRushTier relies on this order: it shows child i when i + 1 equals the tier, so tier
  // 2 shows child 1 alone.
  for (int tier = 1; tier <= 3; ++tier) {
    Kit::Picture(popup.powerRushIcon, Format("Tier{0}", tier), PowerRushPicture(tier), Kit::Fill());
  }
  Kit::Pulse(popup.powerRushIcon);
}

}  // namespace Quindle
