// What a pack holds, as the shops, the starter pack and the offers show it, and the little show once it is bought.
#pragma once

#include "core/vocabulary/generic_reward_data.h"
#include "platform/scene/node.h"

namespace Quindle {

// One row of that width in the middle of the parent: a pile of coins (`pile` 0 to 4), the infinite lives, then the
// boosters.
Node& AddPackContents(Node& parent, const GenericRewardData& reward, int pile, float width);
// The same items in a row that exists.
void FillPackContents(Node& row, const GenericRewardData& reward, int pile, float width);

// The picture swells and fades, and the coins fly to the top bar. Without the picture the bar is just refreshed.
void ShowCollectFeedback(const Ref<Node>& rewardPanel, int coins);

}  // namespace Quindle
