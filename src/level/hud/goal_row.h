// A row of goals with their counts, for the banner and the popups. It shrinks to hold as many as it is given.
#pragma once

#include "core/vocabulary/target_type.h"
#include "platform/scene/node.h"

namespace Quindle {

Node& AddGoalRow(Node& parent, float width);
// A count of 0 shows as a tick.
void AddGoal(Node& row, TargetType type, int count);

}  // namespace Quindle
