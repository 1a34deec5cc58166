/*
 * Offers coins for each provider the player is signed in to and has not been paid for yet. The
 * offer walks a table that ties each provider's sign-in key to its texts, its coin amount and the
 * pair of functions that read and set its "given" mark. Pressing Collect sets that mark, adds the
 * coins, logs the event and opens the reward popup a little later. The saved mark is what keeps a
 * reward from being paid twice.
 */
#include "meta/home/sign_in_rewards.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/dialogs/dialogs.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"

namespace Quindle {
namespace {

struct Provider {
  const char* signedInKey;
  const char* messageId;
  const char* analyticsEvent;
  int RewardsData::* coins;
  bool (UserDataBooleans::*wasGiven)() const;
  void (UserData::*markGiven)();
};

// Queued messages hold references to these entries, so the table has to have static lifetime. A
// new provider needs its own mark in the user data, or it would share another one's payment.
constexpr Provider PROVIDERS[] = {
    {"FB", "strThankyouFacebookConnect", "event_fb_authenticated", &RewardsData::FbLoginRewardCoins,
     &UserDataBooleans::FbLoginRewardGiven, &UserData::FbLoginRewardGiven},
    {"Google", "strThankyouGoogleConnect", "event_Google_authenticated", &RewardsData::GoogleLoginRewardCoins,
     &UserDataBooleans::GoogleLoginRewardGiven, &UserData::GoogleLoginRewardGiven},
    {"Apple", "strThankyouAppleConnect", "event_Apple_authenticated", &RewardsData::AppleLoginRewardCoins,
     &UserDataBooleans::AppleLoginRewardGiven, &UserData::AppleLoginRewardGiven},
};

bool WasGiven(const Provider& provider) { return (Player().UserDataBooleans().*provider.wasGiven)(); }

void ShowSignInRewardCoinsCollection(Component& home, int rewardAmount) {
  home.CallLater(1, [rewardAmount] { OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {rewardAmount}); });
}

void OnCollectLoginReward(Component& home, const Provider& provider, int coins) {
  // The mark is checked again here because the offer may have been made twice before the first
  // message was collected. The second Collect then pays nothing.
  if (WasGiven(provider)) return;
  (Player().*provider.markGiven)();
  Player().AddCoins(coins, true, true);
  PopupManager::Instance()->PopFromStack();
  CustomAnalyticsEvent::LogEvent(provider.analyticsEvent, {{"gems_earned", coins}});
  ShowSignInRewardCoinsCollection(home, coins);
}

}  // namespace

void OfferSignInRewards(Component& home) {
  if (MetaIngameDataBridge::Instance().levelCompleted) return;
  if (Player().IsFtueRunning() && !LocalDataManager::Instance().SkipFtue()) return;

  for (const Provider& provider : PROVIDERS) {
    if (CustomDataManager::Instance()->GetString(provider.signedInKey) != "1" || WasGiven(provider)) continue;
    // The unary star binds before `.*`, so the configuration is dereferenced first and the
    // provider's coin field is picked from it.
    const int coins = *LoadedGameConfigurations::Instance().RewardConfig().*provider.coins;
    Dialogs::ShowMessage({
        .titleId = "strFreeGift",
        .messageId = provider.messageId,
        .buttonId = "strCollect",
        .action = BoundTo(home, [&home, &provider, coins] { OnCollectLoginReward(home, provider, coins); }),
        .argument = std::to_string(coins),
    });
  }
}

}  // namespace Quindle
