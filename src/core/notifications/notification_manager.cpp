/*
 * Works out the reminders at each pause from the lives clock, the player's level and the loss
 * count, and hands them to LocalNotificationManager. On resume it reports what was delivered and
 * then clears the rest, so the next pause starts afresh from the current state. Push messaging
 * runs beside this: OnCreate subscribes and asks for a token, which is passed on to GSManager when
 * it arrives.
 */
#include "core/notifications/notification_manager.h"

#include "core/account/gs_manager.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/notifications/lives_clock.h"
#include "core/notifications/local_notification_manager.h"
#include "core/player/local_data_manager.h"
#include "core/texts/language_manager.h"
#include "core/util/time_stamps.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/data/prefs.h"
#include "platform/outside/notifications.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

using enum eLocalNotification;

// The infinite-lives reminder comes this long before they end, which is 20 minutes.
constexpr double INFINITE_LIVES_WARNING_SECS = 1200;
constexpr int LAST_NEWCOMER_LEVEL = 20;
constexpr int LAST_EARLY_LEVEL = 50;
constexpr int DISCOURAGING_LOSS_COUNT = 2;
constexpr int ENCOURAGEMENT_VARIANTS = 3;

void Remind(eLocalNotification kind, double seconds, const std::string& titleId, const std::string& messageId) {
  LocalNotificationManager::ScheduleNotification(kind, TimeSpan::FromSeconds(seconds), Localized(titleId),
                                                 Localized(messageId));
}

void RemindOfLives(const ILivesClock& clock) {
  // A positive time means that a life is regenerating; the infinite lives are looked at only when
  // none is.
  if (const double toNextLife = clock.LivesTimeLeftInSecs(); toNextLife > 0) {
    const auto config = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
    const int held = LocalDataManager::Instance().UserData().Lives().LivesCount();
    if (held == 0) Remind(GOT_LIFE, toNextLife, "strGotLife", "strGotLifeMsg");
    // The next life is already covered by toNextLife, hence the minus one. With 5 lives at most, 2
    // held, 1800 seconds a life and 600 to the next, the rest takes 1800 * 2 = 3600, and the
    // reminder is set for 4200 seconds.
    const double toRefillRest = static_cast<double>(config->LiveGenerationTime) * (config->MaxLives - held - 1);
    Remind(LIVES_FULL, toNextLife + toRefillRest, "strLivesFull", "strLivesFullMsg");
  } else if (const double toWarning = clock.InfiniteTimeLeftInSecs() - INFINITE_LIVES_WARNING_SECS; toWarning > 0) {
    Remind(INFINITE_LIFE, toWarning, "strInfiniteLives", "strInfiniteLivesMsg");
  }
}

void RemindToComeBack() {
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  // Levels up to 20 get the 15-minute reminder, 21 to 50 the one-hour reminder, and higher levels
  // neither.
  if (level <= LAST_NEWCOMER_LEVEL) {
    Remind(DISENGAGE_15MIN, 900, "strDisengage15MinTitle", "strDisengage15MinMsg");
  } else if (level <= LAST_EARLY_LEVEL) {
    Remind(DISENGAGE_1HR, 3600, "strDisengage1HrTitle", "strDisengage1HrMsg");
  }
  if (Prefs::GetInt("ConsecutiveLossCount") >= DISCOURAGING_LOSS_COUNT) {
    // One draw serves both text ids, so that the title and the message belong together.
    const std::string variant = std::to_string(Random::Visual().Range(1, ENCOURAGEMENT_VARIANTS + 1));
    Remind(DISENGAGE_12HR, 43200, "strDisengage12HrTitle" + variant, "strDisengage12HrMsg" + variant);
  }
}

}  // namespace

void NotificationManager::OnCreate() {
  // A second instance stops here and subscribes to nothing.
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  // Messaging shares the analytics service's readiness.
  if (!CustomAnalyticsEvent::DependenciesClear()) return;
  auto& messaging = Service<IPushMessaging>();
  // Both handlers are in place before the token is requested, so a quick answer finds them.
  messaging.TokenReceived.Add(*this, &NotificationManager::OnTokenReceived);
  messaging.MessageReceived.Add(*this, &NotificationManager::OnMessageReceived);
  messaging.RequestToken();
}

void NotificationManager::OnPause(bool paused) {
  if (paused) {
    AssignNotifications();
    Prefs::SetString(SESSION_END_KEY, Util::FileTimeText(WallClock::UtcNow()));
  } else {
    // The statuses must be read before CancelAll changes them.
    LocalNotificationManager::CheckStatus();
    LocalNotificationManager::CancelAll();
  }
}

void NotificationManager::AssignNotifications() {
  // Without a lives clock the lives reminders are left out, but the come-back ones are still
  // scheduled.
  if (const auto lives = Role<ILivesClock>::Get()) RemindOfLives(*lives);
  RemindToComeBack();
}

void NotificationManager::OnTokenReceived(const std::string& token) {
  Log::Info("Received a registration token");
  if (const Ref<GSManager> backend = GSManager::Instance()) backend->PushRegistration(token);
}

void NotificationManager::OnMessageReceived(const std::string& sender) {
  Log::Info("Received a new message from: {}", sender);
}

}  // namespace Quindle
