// A reward as the list of things that a screen shows for it.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/render/sprite.h"

namespace Quindle {

struct RewardItem {
  enum class Kind { Coins, Boosters, InfiniteLives };

  Kind kind;
  // Coins, boosters or seconds.
  int amount;
  Sprite picture;
  // "120", "x2", "30m".
  std::string text;
};

// Coins, then boosters, then infinite lives. A booster that the catalogue does not list is logged and left out.
std::vector<RewardItem> ItemsOf(const GenericRewardData& reward);

// Puts it all into the player's data and syncs once. The top bar and the lives' timers are left for the flights to
// bring up to date.
void GrantQuietly(const GenericRewardData& reward);

}  // namespace Quindle
