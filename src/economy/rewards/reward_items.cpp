#include "economy/rewards/reward_items.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/player/local_data_manager.h"
#include "core/util/utility.h"
#include "platform/data/format.h"

namespace Quindle {

std::vector<RewardItem> ItemsOf(const GenericRewardData& reward) {
  using enum RewardItem::Kind;
  std::vector<RewardItem> items;
  if (const int coins = reward.CoinReward; coins > 0) {
    items.push_back({Coins, coins, Sprite::Named("kit/coins"), std::to_string(coins)});
  }
  const auto catalogue = LoadedGameConfigurations::Instance().BoosterConfig();
  for (const auto& [type, count] : reward.Boosters) {
    const BoosterData* booster = catalogue->Find(type);
    if (!booster) Log::Warning("A reward names the unknown booster {}", static_cast<int>(type));
    if (booster && count > 0)
      items.push_back({Boosters, count, Sprite::Find(booster->SpritePathPreGame), Format("x{0}", count)});
  }
  if (const int seconds = reward.InfiniteLivesDuration; seconds > 0) {
    items.push_back({InfiniteLives, seconds, Sprite::Named("kit/heart_infinite"), Utility::FormatTimeToRound(seconds)});
  }
  return items;
}

void GrantQuietly(const GenericRewardData& reward) {
  UserData& player = LocalDataManager::Instance().UserData();
  for (const auto& [type, count] : reward.Boosters) {
    if (count > 0) player.AddBooster(type, count, false);
  }
  // Before the one sync, so that infinite lives reach the backend with the rest of the reward: left for a later sync,
  // the backend's copy would lack them meanwhile, and a sign-in elsewhere would lose them.
  if (reward.InfiniteLivesDuration > 0) player.AddInfinteLives(reward.InfiniteLivesDuration);
  player.AddCoins(std::max(reward.CoinReward, 0), true, true);
}

}  // namespace Quindle
