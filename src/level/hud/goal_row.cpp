/*
 * Builds a centred row of goal icons, each with its count or a tick, and rescales the row after
 * every addition.
 */
#include "level/hud/goal_row.h"

#include <algorithm>

#include "board/goals/target_ui_data.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr float GOAL_SIZE = 184;
constexpr float SPACING = 24;

}  // namespace

Node& AddGoalRow(Node& parent, float width) {
  return Kit::Row(parent, "Goals", {.size = {width, GOAL_SIZE}}, SPACING)->GetNode();
}

void AddGoal(Node& row, TargetType type, int count) {
  const auto goal = Kit::IconCount(row, EnumName(type), "", {.size = Vec2(GOAL_SIZE)}, Kit::Literal(count));
  goal.icon->sprite = Sprite::Find(TargetIconName(type));
  if (count <= 0) {
    goal.amount->GetNode().SetActive(false);
    Kit::Picture(goal.node, "tick", "level/tick", {.at = {48, -54}, .size = {90, 90}});
  }
  // The goal just added is counted, so the divisor is never 0. In a row 820 wide, three goals need
  // 624 and keep full size, while five need 1040 and shrink to about 0.79.
  row.SetLocalScale(std::min(1.f, row.Size().x / (row.ChildCount() * (GOAL_SIZE + SPACING))));
}

}  // namespace Quindle
