/*
 * Carries the rating popup from its opening to the reward. InitData settles the coin sum once, and
 * that sum then steers the visible panel, the rating event and the payment, so the three agree.
 * The stars only light up: the number tapped is neither stored nor sent.
 */
#include "core/dialogs/rate_app_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/dialogs/store_page.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "platform/data/prefs.h"
#include "platform/kit/kit.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

void RateAppPopup::InitData() {
  // Only automatic showings raise the counter and send the surfacing event.
  if (IsAutomatic()) {
    Prefs::SetInt("AppRatedShown", Prefs::GetInt("AppRatedShown") + 1);
    SendSurfacingEvent();
  }
  const bool alreadyPaid = LocalDataManager::Instance().UserData().UserDataBooleans().RateAppRewardGiven();
  // Zero for a player who was already paid, which picks the plain panel and makes OnRateButton
  // skip GiveReward.
  rewardedCoins = alreadyPaid ? 0 : LoadedGameConfigurations::Instance().RewardConfig()->RewardedRateAppCoins;
  rewardedPanel->SetActive(rewardedCoins > 0);
  nonRewardedPanel->SetActive(rewardedCoins <= 0);
  rewardQtyTxt->SetText(std::to_string(rewardedCoins));
}

void RateAppPopup::OnRateButton() {
  Prefs::SetInt("AppRated", 1);
  SendRateEvent(rewardedCoins);
  OpenStorePage();
  if (rewardedCoins > 0) GiveReward();
  ClosePopup(true);
}

void RateAppPopup::OnStar(int rating) {
  constexpr Color UNLIT = Color::Hex(0x8E8EA8, 0.55f);
  // A rating of 3 lights indices 0 to 2, dims 3 and 4, and then punches index 2.
  for (int star = 0; star < std::ssize(stars); ++star) stars[star]->color = star < rating ? Color::White() : UNLIT;
  if (rating >= 1 && rating <= std::ssize(stars)) Kit::Punch(stars[rating - 1]->GetNode(), 0.15f);
}

void RateAppPopup::SendSurfacingEvent() {
  CustomAnalyticsEvent::LogEvent("event_rating_surfaced", AnalyticsParameters{});
}

void RateAppPopup::SendRateEvent(int rewardCoins) {
  const AnalyticsParameters parameters = {{"surfacing", IsAutomatic() ? "auto" : "manual"},
                                          {"gems_earned", rewardCoins}};
  CustomAnalyticsEvent::LogEvent("event_rating_given", parameters);
}

void RateAppPopup::GiveReward() {
  UserData& player = LocalDataManager::Instance().UserData();
  // Set before AddCoins forces its sync, so the mark that prevents a second payment is already in
  // the player data by then.
  player.UserDataBooleans().SetRateAppRewardGiven(true);
  player.AddCoins(rewardedCoins, /*dontUpdateMainUI=*/true, /*forceSync=*/true);
  // Queued behind this popup, and behind the settings when they offered the rating: it opens once both have closed.
  OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {rewardedCoins});
}

}  // namespace Quindle
