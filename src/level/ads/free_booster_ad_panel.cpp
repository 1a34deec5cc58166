/*
 * Chooses which rewarded video, if any, the level offers, and pays out when it has been watched.
 * Init takes either the booster or the powerup; each then waits on the shared seconds tick, the
 * first for a video to be available and the second for enough moves to be used. Both taps end in
 * WatchFor, which hides the offer and grants a drawn reward. Withdraw cancels what is still
 * waiting or on its way.
 */
#include "level/ads/free_booster_ad_panel.h"

#include <algorithm>

#include "core/account/server_time.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/player/ad_booster_data.h"
#include "core/player/player.h"
#include "core/player/user_data.h"
#include "core/timers/seconds_timer.h"
#include "core/util/paths.h"
#include "core/util/time_stamps.h"
#include "economy/ads/ads_manager.h"
#include "level/booster_panel/booster_panel.h"
#include "level/current_level.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

Event<>& Tick() { return SecondsTimer::Init().SecondUpdate; }
std::string ServerStamp() { return Util::FileTimeText(ServerTime::Instance()->GetServerUTCTime()); }

// `grant` is dropped when the level has ended before the video.
void WatchFor(Node& offer, const BoosterRewardConfig& table, const char* placement, void (*grant)(BoostType)) {
  if (Level().gameStatus() != GameState::Playing) return;
  // A failed video leaves the offer up for another try; a watched one hides it before the reward,
  // so that it pays once.
  const auto reward = [&offer, &table, placement, grant](bool error) {
    if (error) return;
    offer.SetActive(false);
    const BoostType type = table.GenerateReward();
    grant(type);
    CustomAnalyticsEvent::LogEvent("event_adwatch",
                                   AnalyticsParameters{{"booster_earned", EnumName(type)}, {"placement", placement}});
  };
  AdsManager::ShowRewardedAd(BoundTo(offer, reward), placement);
}

}  // namespace

void FreeBoosterAdPanel::Init(int totalMovesInLevel) {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  const AdBoosterConfig& config = rewards->AdBoosterConfig;
  powerupConfig = config.FreePowerupData;
  // A negative daily number switches off both offers, as does a server clock that is missing or
  // not ready.
  if (config.NumBoosterAdInDay < 0 || !ServerTime::Instance() || !ServerTime::Instance()->IsServerTimeReady()) return;

  const std::vector<BoostType> boosters = BoosterPanel::Instance()->NumOfInGameBoostersAvailable();
  const auto isOut = [](BoostType type) { return Player().BoosterQuantity(type) < 1; };
  // With quantities 0 and 2, AllBoostersZero means not yet empty, while otherwise the single 0 is
  // enough.
  const bool empty =
      config.AllBoostersZero ? std::ranges::all_of(boosters, isOut) : std::ranges::any_of(boosters, isOut);
  const bool bringsNewBooster = std::ssize(boosters) > BoosterPanel::PrevLevelInGameBoosterUnlocked();
  if (!empty || bringsNewBooster) return OfferPowerup(totalMovesInLevel);

  if (boosters.empty() || boosters.size() > config.BoosterRewardsList.size()) return;
  configToUse = config.BoosterRewardsList[boosters.size() - 1];
  if (!ClaimsLeftToday(config.NumBoosterAdInDay)) return OfferPowerup(totalMovesInLevel);
  // Added before the first check, because CheckForAd removes it again if a video is ready.
  Tick().Add(*this, &FreeBoosterAdPanel::CheckForAd);
  CheckForAd();
}

bool FreeBoosterAdPanel::ClaimsLeftToday(int perDay) {
  const AdBoosterData& watches = Player().AdBoosterData();
  if (watches.WatchCount() < perDay) return true;
  const auto last = Util::ParseFileTime(watches.LastWatchTime());
  // Stamps are written in UTC, so the last one is turned to local time before the days are
  // compared; a missing or unreadable stamp leaves the limit in force.
  if (!last || ServerTime::Instance()->GetServerTime().Date() <= WallClock::ToLocal(*last).Date()) return false;
  Player().WatchedAdBooster(0, ServerStamp());
  return true;
}

void FreeBoosterAdPanel::CheckForAd() {
  if (!AdsManager::isRewardedVideoAvailable()) return;
  Tick().Remove(*this);
  mainPanel->SetActive(true);
}

void FreeBoosterAdPanel::OfferPowerup(int totalMovesInLevel) {
  // Availability is asked once, here: without a video at this moment the level gets no powerup
  // offer.
  if (Level().currentLevel < powerupConfig.StartLevel || !AdsManager::isRewardedVideoAvailable()) return;
  // The offer comes when no more than this many moves are left: of 25 with 70 percent, 25 - 1750 /
  // 100 = 25 - 17 = 8, as the division drops the rest.
  minNumOfMovesReq = totalMovesInLevel - totalMovesInLevel * powerupConfig.PercentMovesCompleted / 100;
  Tick().Add(*this, &FreeBoosterAdPanel::WaitForMoveCompletions);
}

void FreeBoosterAdPanel::WaitForMoveCompletions() {
  // The bonus phase uses up the limit too, and by then there is nothing to offer.
  if (Level().gameStatus() != GameState::Playing || Level().Limit > minNumOfMovesReq) return;
  Tick().Remove(*this);
  EnableFreePowerUp();
}

void FreeBoosterAdPanel::EnableFreePowerUp() {
  const Vec2 from = Level().objects.LimitObject->Position();
  Node& copy = powerUpPanel->CopyLooks(powerUpPanel->Parent()).SetActive(true).SetPosition(from);
  Util::GetBezierPathOnesideCurve(from, powerUpPanel->Position(), Level().bonus.TrailCurvature)
      .Fly(copy, 1)
      .SetEase(Ease::InOutQuad)
      .OnComplete(*this, [this, &copy] {
        copy.Destroy();
        // Withdraw may have come during the flight, when the tick was already gone, so the flag is
        // asked on landing.
        powerUpPanel->SetActive(!m_withdrawn);
      });
}

void FreeBoosterAdPanel::OnClick() {
  WatchFor(*mainPanel, configToUse, AdsManager::FreeBooster, [](BoostType type) {
    Player().AddBooster(type, 1);
    Player().WatchedAdBooster(Player().AdBoosterData().WatchCount() + 1, ServerStamp());
  });
}

void FreeBoosterAdPanel::OnPowerupClick() {
  // Unlike the booster, this one does not count towards the day's limit.
  WatchFor(*powerUpPanel, powerupConfig.PowerupReward, AdsManager::FreePowerup,
           [](BoostType type) { Level().preBoosts.SetAdRewardPowerups({&type, 1}); });
}

void FreeBoosterAdPanel::Withdraw() {
  m_withdrawn = true;
  Tick().Remove(*this);
  mainPanel->SetActive(false);
  powerUpPanel->SetActive(false);
}

void FreeBoosterAdPanel::DisableIfNoAdAvailibilty() {
  if (AdsManager::isRewardedVideoAvailable()) return;
  mainPanel->SetActive(false);
  powerUpPanel->SetActive(false);
}

}  // namespace Quindle
