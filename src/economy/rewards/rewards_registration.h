// Makes the reward shows and the lives refill known to this launch.
#pragma once

namespace Quindle {

void RegisterRewards();

}  // namespace Quindle
