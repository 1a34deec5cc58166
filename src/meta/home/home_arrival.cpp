/*
 * Decides which popups and icons greet the player on the home page. OnComingToHomeScreen reads the
 * hand-over from the last level, takes one branch for a win and another for any other arrival,
 * refreshes the icons and then clears the fields it has used. The popups are requested as the
 * checks run, so the order of the calls matters. An arrival makes at most one offer of infinite
 * lives, because the weekly check runs only when the check before it gave nothing.
 */
#include "meta/home/home_arrival.h"

#include <algorithm>

#include "core/account/server_time.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/reward_parameters.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/episodes_data.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/popups/back_key_roles.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "core/util/time_stamps.h"
#include "core/util/utility.h"
#include "economy/lives/lives_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/promotion/cross_promo_manager.h"
#include "meta/home/home_screen.h"
#include "meta/home/icons/sale_icons.h"
#include "meta/home/icons/star_tournament_icon.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr int LAST_LEVEL_WITHOUT_CLANS = 14;
constexpr char LEFT_AT_KEY[] = "SessionEndTimeStamp";
constexpr char REWARDED_WEEK_KEY[] = "BoosterBasedInfiniteLivesWeek";

// Code that keeps references into the record holds the returned handle in a local for as long as
// it needs them.
auto Settings() { return LoadedGameConfigurations::Instance().MiscellaneousConfigs(); }

bool OptionalTutorialRuns() {
  const auto& tutorial = Role<IUnforcedTutorial>::Get();
  return tutorial && tutorial->UnforceStepRunning();
}

void OfferInfiniteLives(const GenericRewardData& reward, std::string_view headingId) {
  OpenPopup(eGamePopups::INFINITE_LIVES_REWARD_POPUP, {reward, Localized(headingId)});
}

// Returns whether the level was listed, which tells the caller to leave out the weekly check.
bool RewardListedLevel(int wonLevel) {
  const auto settings = Settings();
  const auto& levels = settings->InfiniteLivesConfig.InfiniteLivesLevelList;
  const auto entry = std::ranges::find(levels, wonLevel, &InfiniteLivesLevelConfig::LevelNumber);
  if (entry == levels.end()) return false;
  OfferInfiniteLives({.InfiniteLivesDuration = entry->Duration}, "strCongratulations");
  CustomAnalyticsEvent::LogEvent("event_level_infinitelives",
                                 {{"levelID", wonLevel}, {"infinite_lives", entry->Duration}});
  return true;
}

bool RewardReturningPlayer() {
  const auto leftAt = Util::ParseFileTime(Prefs::GetString(LEFT_AT_KEY));
  // Deleted before the checks below, so one absence is judged once: an arrival during a tutorial
  // uses it up without a reward.
  Prefs::DeleteKey(LEFT_AT_KEY);
  if (!leftAt || Player().IsFtueRunning() || OptionalTutorialRuns()) return false;

  const double away = (WallClock::UtcNow() - *leftAt).TotalSeconds();
  const auto settings = Settings();
  const ReturningPlayerRewardConfig* longest = nullptr;
  for (const auto& entry : settings->InfiniteLivesConfig.ReturningPlayerRewardList) {
    // Picks the longest absence that has been reached, whatever the order of the list. With
    // entries for 86400 and 259200 seconds, 200000 seconds away earns the first; less than 86400
    // earns nothing.
    if (entry.DeactiveDuartion <= away && (!longest || entry.DeactiveDuartion > longest->DeactiveDuartion))
      longest = &entry;
  }
  if (!longest) return false;

  const GenericRewardData& reward = longest->RewardData;
  OfferInfiniteLives(reward, "strWelcomeBack");
  AnalyticsParameters parameters{{"coins_earned", reward.CoinReward}};
  AppendBoosterParameters(parameters, reward);
  if (reward.InfiniteLivesDuration > 0) parameters.emplace_back("infinite_lives", reward.InfiniteLivesDuration);
  CustomAnalyticsEvent::LogEvent("event_returning_player_reward", parameters);
  return true;
}

// Both ends of an episode's range belong to it. The number is stored before the popup is
// requested, so later arrivals within the same episode find it equal and stay quiet. A level
// outside all ranges changes nothing.
void UnlockEpisode(int level) {
  const auto episodes = LoadedGameConfigurations::Instance().EpisodesConfig();
  const auto episode = std::ranges::find_if(
      episodes->Data, [level](const EpisodeInfo& info) { return info.LevelFrom <= level && level <= info.LevelTo; });
  if (episode == episodes->Data.end() || episode->EpisodeNumber == Player().CurrentEpisodeNumber()) return;
  Player().SetCurrentEpisodeNumber(episode->EpisodeNumber);
  OpenPopup(eGamePopups::EPISODE_UNLOCK_POPUP);
}

// The unlock level must match exactly, so the introduction is tied to reaching that one level.
void IntroduceBooster(int level) {
  const auto boosters = LoadedGameConfigurations::Instance().BoosterConfig();
  const auto booster = std::ranges::find(boosters->BoosterList, level, &BoosterData::UnlockLevel);
  if (booster != boosters->BoosterList.end()) OpenPopup(eGamePopups::BOOSTER_INTRO_POPUP, {*booster});
}

void ArriveAfterWin() {
  const MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  const int level = Player().CurrentMatchThreeLevel();
  // The request may wait in the queue until after the hand-over is reset, so it carries the stars itself.
  OpenPopup(eGamePopups::STARS_COLLECTION, {handOver.starsEarned});
  // The player's current level is already the next one, so a win on level 20 arrives here with 21
  // and looks up 20.
  if (!RewardListedLevel(level - 1)) CheckForWeeklyInfiniteLivesReward();
  UnlockEpisode(level);
  if (CanShowRateApp()) OpenPopup(eGamePopups::RATE_APP, {true});
  if (level > LAST_LEVEL_WITHOUT_CLANS && !Player().UserDataBooleans().JoinClanPopupShown())
    Player().JoinClanPopupShown();
  IntroduceBooster(level);
}

// Needs the server's time, and does nothing until that is ready. The icon appears when there is no
// readable claim time or the claim fell on another calendar day; the hours since the claim do not
// count.
void ShowDailyRewardIcon(HomeScreen& home) {
  const ServerTime& clock = *ServerTime::Instance();
  if (!clock.IsServerTimeReady() || Player().IsFtueRunning()) return;
  if (Player().DailyBonusData().StreakDay() < 1) Player().ResetDailyBonusStreak();
  const auto claimed = Util::ParseFileTime(Player().DailyBonusData().LastCollectedTime());
  if (!claimed || WallClock::ToLocal(*claimed).Date() != clock.GetServerTime().Date())
    home.dailyRewardIcon->SetActive(true);
}

// An optional tutorial holds these back; they are not made up for later.
void ShowLiveFeatures(HomeScreen& home) {
  using enum ePlacementForOffer;
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  // The exchange clears the request as it reads it, so the event popup opens once for each
  // request.
  if (std::exchange(handOver.PowerRushOpenPopup, false)) OpenPopup(eGamePopups::POWER_RUSH_EVENT);
  ShowDailyRewardIcon(home);
  // Tells a return from a level that was not won from a launch of the game; a win overrides both
  // in the next line.
  const ePlacementForOffer withoutWin = handOver.loadingMetaFromGame ? HOME_LEVEL_SKIP : HOME_GAME_LAUNCH;
  OffersManager::Instance().CheckForAutoPlacement(handOver.levelCompleted ? HOME_LEVEL_WON : withoutWin);
  CrossPromoManager::CreateInstance();
}

}  // namespace

void OnComingToHomeScreen(HomeScreen& home) {
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  if (handOver.levelCompleted) {
    ArriveAfterWin();
  } else if (!RewardReturningPlayer()) {
    CheckForWeeklyInfiniteLivesReward();
  }
  home.starTournamentIcon->UpdateStartTournamentDetails(!handOver.levelCompleted && !handOver.loadingMetaFromGame);
  home.saleIcons->UpdateOfferDetails();
  if (!OptionalTutorialRuns()) ShowLiveFeatures(home);

  // Cleared last, since the branches, the tournament icon and the live features all read these
  // fields. Leaving levelCompleted set would replay the win on the next arrival.
  handOver.levelCompleted = false;
  handOver.starsEarned = 0;
  handOver.levelRating = -1;
  handOver.loadingMetaFromGame = false;
}

// The lives must be at zero with no infinite lives running, and a needed count of 0 or less
// switches the offer off. The week is saved only when the offer is made, so a player who does not
// qualify yet can still do so later that week.
void CheckForWeeklyInfiniteLivesReward() {
  const auto settings = Settings();
  const InfiniteLivesConfig& config = settings->InfiniteLivesConfig;
  const LivesManager& lives = LivesManager::Init();
  const int boostersNeeded = config.BoosterCountToActivateWeeklyInfiniteLives;
  if (lives.LivesCount() != 0 || lives.IsInfiniteActive() || boostersNeeded <= 0) return;
  const int week = Utility::GetCurrentWeekOfYear();
  if (Player().AllBoosterQuantity() < boostersNeeded || week == Prefs::GetInt(REWARDED_WEEK_KEY)) return;
  OfferInfiniteLives({.InfiniteLivesDuration = config.BoosterCountInfiniteLivesDuration}, "strGetFreeLives");
  Prefs::SetInt(REWARDED_WEEK_KEY, week);
}

// Asks at StartLevel and then every LevelInterval levels, until the app is rated or MaxCap is
// reached. With a start of 10 and an interval of 5, that means levels 10, 15, 20 and so on.
bool CanShowRateApp() {
  const RateAppConfig config = Settings()->RateAppConfigData;
  const int sinceStart = Player().CurrentMatchThreeLevel() - config.StartLevel;
  if (Prefs::GetInt("AppRated") != 0 || Prefs::GetInt("AppRatedShown") >= config.MaxCap || sinceStart < 0) return false;
  // An interval of 0 would divide by zero, so it stands for asking at StartLevel alone.
  return (config.LevelInterval != 0 ? sinceStart % config.LevelInterval : sinceStart) == 0;
}

}  // namespace Quindle
