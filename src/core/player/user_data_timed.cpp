// What runs by the clock: the starter pack, ad rewards, the daily login and the cross promotion.
#include <algorithm>

#include "core/account/server_time.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/player/user_data_values.h"
#include "core/util/time_stamps.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// The streak runs from 1 up to this day and then starts again at 1.
constexpr int STREAK_DAYS = 7;

std::string DeviceStamp() { return Util::FileTimeText(WallClock::UtcNow()); }

// Falls back to the device's clock while there is no server clock, so a stamp is still written.
std::string ServerStamp() {
  const Ref<ServerTime> clock = ServerTime::Instance();
  return clock ? Util::FileTimeText(clock->GetServerUTCTime()) : DeviceStamp();
}

// A count without a stamp is today's.
int CountToday(int count, const std::string& stamp) {
  const std::optional<DateTime> last = Util::ParseFileTime(stamp);
  // The stamp is in UTC and has to become local before the dates are compared: 23:30 on the 4th is
  // already the 5th at UTC+1. A date other than today's gives 0, even a later one, as after the
  // device's clock was set back.
  return last && WallClock::ToLocal(*last).Date() != WallClock::Now().Date() ? 0 : count;
}

}  // namespace

const std::string& UserData::StarterPackInitTimestamp() const { return m_values->starterPackInitTimestamp.Get(); }
const std::string& UserData::LastDailyCoinRewardTimeStamp() const {
  return m_values->lastDailyCoinRewardTimeStamp.Get();
}
int UserData::RewardedVideoSeen() const { return m_values->rewardedVideoSeen.Get(); }
int UserData::InterstitialSeen() const { return m_values->interstitialSeen.Get(); }
AdWatchData& UserData::AdWatchData() { return m_values->adWatchData; }
AdBoosterData& UserData::AdBoosterData() { return m_values->adBoosterData; }
FreeAdRewards& UserData::FreeAdRewards() { return m_values->freeAdRewards; }
DailyLoginSaveData& UserData::DailyBonusData() { return m_values->dailyBonusData; }
PromoData& UserData::PromoData() { return m_values->promoData; }

void UserData::InitStarterPack() {
  // The stamp is both the start of the sale and the sign that it is on, so a second call must not
  // move it or raise the event again.
  if (!StarterPackInitTimestamp().empty()) return;
  m_values->starterPackInitTimestamp.Set(ServerStamp());
  StarterPackStarted.Raise();
}

void UserData::ExpireStarterPack() {
  // Clearing the stamp ends the sale and lets InitStarterPack begin a new one. The test avoids a
  // write when there is nothing to clear.
  if (!StarterPackInitTimestamp().empty()) m_values->starterPackInitTimestamp.Set("");
}

void UserData::RewardedVideoCountBump() { m_values->rewardedVideoSeen.Set(RewardedVideoSeen() + 1); }

void UserData::InterstitialCountBump() { m_values->interstitialSeen.Set(InterstitialSeen() + 1); }

// Stores the caller's count and time as they come; there is no reset by day here, unlike for the
// free ads.
void UserData::WatchedAdBooster(int count, const std::string& fileTimeUtc) {
  AdBoosterData().SetLastWatchTime(fileTimeUtc);
  AdBoosterData().SetWatchCount(count);
}

void UserData::VideoRewardCoinAdSeen(std::optional<std::string> forceTimeStamp) {
  // Just a missing stamp is replaced by the server's time. An empty text counts as given and is
  // stored.
  AdWatchData().SetLastVideoRewardCoinTimestamp(forceTimeStamp.value_or(ServerStamp()));
}

void UserData::VideoRewardBoxAdSeen(std::optional<std::string> forceTimeStamp) {
  AdWatchData().SetLastVideoRewardBoxTimestamp(forceTimeStamp.value_or(ServerStamp()));
}

void UserData::DailyDealCoinCollected(std::optional<std::string> forceTimeStamp) {
  m_values->lastDailyCoinRewardTimeStamp.Set(forceTimeStamp.value_or(ServerStamp()));
}

void UserData::PlusFiveAdSeen() { AdWatchData().SetLastPlusFiveTimestamp(ServerStamp()); }

bool UserData::CanGetFreeCoinsAd() const {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  const auto& ads = m_values->freeAdRewards;
  // The comparison is strict: with a cap of 3, counts of 0, 1 and 2 allow another ad and 3 does
  // not. A count from an earlier day reads as 0, so the cap opens again at local midnight without
  // a write.
  return CountToday(ads.FreeCoinAdCount(), ads.FreeCoinAdTimeStamp()) <
         (IsPlayerTopTierCountry() ? rewards->TopTAdWatchFreeCoinsCap : rewards->AdWatchFreeCoinsCap);
}

// Coins and boosters have separate counts and stamps, so using up one cap leaves the other open.
bool UserData::CanGetFreeBoosterAd() const {
  const auto rewards = LoadedGameConfigurations::Instance().RewardConfig();
  const auto& ads = m_values->freeAdRewards;
  return CountToday(ads.FreeBoostAdCount(), ads.FreeBoostAdTimeStamp()) <
         (IsPlayerTopTierCountry() ? rewards->TopTFreeBoosterCap : rewards->FreeBoosterCap);
}

void UserData::UpdateFreeCoinsAdWatch() {
  auto& ads = FreeAdRewards();
  // Must come before the new stamp. Yesterday's 3 counts as 0 and becomes 1; with today's stamp
  // already set it would become 4. The cap is not checked here, so CanGetFreeCoinsAd has to be
  // asked first.
  ads.SetFreeCoinAdCount(CountToday(ads.FreeCoinAdCount(), ads.FreeCoinAdTimeStamp()) + 1);
  // Taken from the device's clock because CountToday compares with that clock; a server time could
  // fall on another day.
  ads.SetFreeCoinAdTimeStamp(DeviceStamp());
}

void UserData::UpdateFreeBoosterAdWatch() {
  auto& ads = FreeAdRewards();
  // The count again goes before its stamp, for the same reason as with the coins.
  ads.SetFreeBoostAdCount(CountToday(ads.FreeBoostAdCount(), ads.FreeBoostAdTimeStamp()) + 1);
  ads.SetFreeBoostAdTimeStamp(DeviceStamp());
}

void UserData::ResetDailyBonusStreak() { DailyBonusData().SetStreakDay(1); }

// Does not judge whether a day was missed; the caller uses ResetDailyBonusStreak for that. Day 6
// leads to 7, and 7 back to 1.
void UserData::DailyLoginClaimed(const std::string& timeStamp) {
  DailyLoginSaveData& login = DailyBonusData();
  login.SetStreakDay(login.StreakDay() < STREAK_DAYS ? login.StreakDay() + 1 : 1);
  login.SetLastCollectedTime(timeStamp);
}

// Leaves the list of rewarded installs alone, so a promo that runs again cannot add its id a
// second time.
void UserData::ResetPromoData() {
  PromoData().SetPromoId("");
  PromoData().SetPromoStartTimeStamp("0");
}

void UserData::StartGamePromo(const std::string& promoId) {
  PromoData().SetPromoId(promoId);
  PromoData().SetPromoStartTimeStamp(DeviceStamp());
}

void UserData::GamePromoInstallRewarded(const std::string& promoId) {
  // Works on a copy, since the list is saved as a whole. An id already present returns before any
  // write.
  std::vector<std::string> rewarded = PromoData().GamesInstallRewarded();
  if (std::ranges::count(rewarded, promoId) > 0) return;
  rewarded.push_back(promoId);
  PromoData().SaveGamesInstallRewarded(rewarded);
}

}  // namespace Quindle
