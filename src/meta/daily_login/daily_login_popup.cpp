/*
 * Shows the week of login rewards and hands out today's. InitData settles the day and its reward
 * and fills the slots; OnClaim later relies on both. Opening the popup cancels the reminder, and
 * claiming schedules a new one.
 */
#include "meta/daily_login/daily_login_popup.h"

#include <algorithm>
#include <optional>

#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/reward_parameters.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/notifications/local_notification_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "economy/rewards/reward_items.h"
#include "meta/home/home_screen.h"
#include "platform/kit/kit.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// At ten in the morning, once a day has been missed.
void ScheduleReminder() {
  const DateTime now = WallClock::Now();
  // A claim on Monday at 20:00 leads to Wednesday at 10:00, which is 38 hours later; a claim at
  // 08:00 the same day leads to the same moment, 50 hours later.
  LocalNotificationManager::ScheduleNotification(
      eLocalNotification::DAILY_BONUS, now.AddHours(48).Date().AddHours(10) - now, Localized("strCollectDailyReward"),
      Localized("strDailyRewardWaiting"));
}

// A claimed day shows one thing of its reward: the coins, else the infinite lives, else the first booster.
std::optional<RewardItem> ClaimedLook(const GenericRewardData& reward) {
  std::vector<RewardItem> items = ItemsOf(reward);
  if (items.empty()) return std::nullopt;
  const auto kindOf = [&items](RewardItem::Kind kind) { return std::ranges::find(items, kind, &RewardItem::kind); };
  if (const auto coins = kindOf(RewardItem::Kind::Coins); coins != items.end()) return *coins;
  if (const auto lives = kindOf(RewardItem::Kind::InfiniteLives); lives != items.end()) {
    // The week reads in hours and minutes, where a chest rounds to the largest unit.
    lives->text = Utility::FormatTime(lives->amount);
    return *lives;
  }
  return items.front();
}

}  // namespace

void DailyLoginPopup::InitData() {
  LocalNotificationManager::CancelNotification(eLocalNotification::DAILY_BONUS);
  // Held between 1 and DAYS because it serves as an index into the week below.
  currentDay = std::clamp(LocalDataManager::Instance().UserData().DailyBonusData().StreakDay(), 1, DAYS);
  timestamp = additionalData.Get<std::string>(0);
  std::vector<GenericRewardData> week = LoadedGameConfigurations::Instance().RewardConfig()->DailyLoginReward;
  // A shorter list is filled up with empty rewards and a longer one is cut, so every slot has an
  // entry.
  week.resize(DAYS);
  reward = week[currentDay - 1];
  UpdateUI(week);
}

void DailyLoginPopup::UpdateUI(const std::vector<GenericRewardData>& week) {
  for (int day = 1; day <= DAYS; ++day) {
    const Node& slot = *slots[day - 1];
    // On day 3, slots 1 and 2 are claimed, slot 3 is closed and marked as today, and the later
    // ones are just closed.
    const bool claimed = day < currentDay;
    slot.Child("Today").SetActive(day == currentDay);
    slot.Child("Closed").SetActive(!claimed);
    slot.Child("Claimed").SetActive(claimed);
    if (day == currentDay) Kit::Rock(slot.Child("Closed"));
    if (!claimed) continue;
    const auto look = ClaimedLook(week[day - 1]);
    // An empty reward leaves the claimed slot without a picture.
    if (!look) continue;
    Kit::IconCount(slot.Child("Items"), "Item", "", {}, Kit::Literal(look->text)).icon->SetSprite(look->picture);
  }
}

void DailyLoginPopup::OnClaim() {
  // A second tap while the popup is closing must not claim again.
  if (closeInitiated) return;
  // The claim is recorded before the home page refreshes its icon.
  LocalDataManager::Instance().UserData().DailyLoginClaimed(timestamp);
  HomeScreen::Instance()->UpdateDailyRewardIcon();
  ClosePopup(false);
  // Only the look of the chest depends on this; the same reward is passed either way.
  const bool rich = reward.Boosters.size() > 1;
  OpenPopup(rich ? eGamePopups::SILVER_CHEST_BOX_REWARD : eGamePopups::BRONZE_CHEST_BOX_REWARD, {reward}, false, true);

  // The day and the reward are members, so the popup must still exist here although it has been
  // told to close.
  AnalyticsParameters parameters{{"streak_count", currentDay}, {"gems_earned", reward.CoinReward}};
  AppendBoosterParameters(parameters, reward);
  if (reward.InfiniteLivesDuration > 0) parameters.emplace_back("infinite_lives", reward.InfiniteLivesDuration);
  CustomAnalyticsEvent::LogEvent("event_daily_bonus", parameters);
  SoundBase::PlayClick();
  ScheduleReminder();
}

}  // namespace Quindle
