/*
 * Ties popup ids to a layout, the scenes they belong to and a function that makes their data.
 * These functions return fixed sample values, apart from the one for the lives refill, which
 * changes the player's lives and returns empty data.
 */
#include "economy/rewards/rewards_registration.h"

#include "core/popups/popup_registry.h"
#include "core/texts/language_manager.h"
#include "economy/ads/multiple_ad_view_popup.h"
#include "economy/lives/lives_manager.h"
#include "economy/lives/lives_refill_popup.h"
#include "economy/rewards/generic_box_reward_popup.h"
#include "economy/rewards/generic_coin_reward_popup.h"
#include "economy/rewards/infinite_lives_reward_popup.h"

namespace Quindle {
namespace {

GenericRewardData SampleReward() { return {50, {{BoostType::Shovel, 1}, {BoostType::Rainbow, 2}}, 1800}; }

}  // namespace

void RegisterRewards() {
  using enum eGamePopups;
  const auto chest = [] { return PopupData{SampleReward()}; };
  // ChestRewardLayout is called here with a tier and its result is registered, so three ids share
  // one chest layout; the layouts further down are passed as they are.
  RegisterPopup(BRONZE_CHEST_BOX_REWARD, ChestRewardLayout("bronze"), PopupScenes::Meta, chest);
  RegisterPopup(SILVER_CHEST_BOX_REWARD, ChestRewardLayout("silver"), PopupScenes::Meta, chest);
  RegisterPopup(GOLD_CHEST_BOX_REWARD, ChestRewardLayout("gold"), PopupScenes::Meta, chest);
  RegisterPopup(GENERIC_PREMIUM_REWARD, CoinRewardLayout, PopupScenes::Meta,
                [] { return PopupData{100, Localized("strReward")}; });
  RegisterPopup(INFINITE_LIVES_REWARD_POPUP, InfiniteLivesRewardLayout, PopupScenes::Meta,
                [] { return PopupData{SampleReward(), Localized("strWelcomeBack")}; });
  RegisterPopup(MULTIPLE_AD_VIEW, MultipleAdViewLayout, PopupScenes::Level,
                [] { return PopupData{2, nullptr, std::vector<std::string>{"First", "Second"}}; });
  RegisterPopup(LIVES_REFILL, LivesRefillLayout, PopupScenes::Meta | PopupScenes::Level, [] {
    // Takes a life on every call, so this function is not a plain read like the ones above.
    LivesManager::Init().DeductLife();
    return PopupData{};
  });
}

}  // namespace Quindle
