// Coins, boosters, lives and money spent.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/user_data_values.h"
#include "core/util/time_stamps.h"
#include "platform/base/log.h"
#include "platform/data/numbers.h"
#include "platform/data/strings.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

// Amounts come from downloaded records, and a balance must not wrap round.
int SaturatingSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits, since an int overflow would be undefined before the clamp could
  // act. 2147483600 + 100 ends at 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int MaxLives() { return LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLives; }

// A stamp left standing while lives are full would refund the next loss at once.
void ChangeLivesCount(LivesSaveData& lives, int count) {
  lives.SetLivesCount(count);
  if (count >= MaxLives()) lives.SetLivesTimeStamp("");
}

}  // namespace

int UserData::CoinsCount() const { return m_values->coinsCount.Get(); }
const std::vector<BoostersCountData>& UserData::BoostersOwned() const { return m_values->boostersOwned; }
LivesSaveData& UserData::Lives() { return m_values->lives; }
float UserData::TotalIAPAmount() const { return m_values->totalIAPAmount.Get(); }

// With 150 coins, -150 leaves 0 and succeeds, while -151 is refused before anything is stored. The
// test on count lets an addition through whatever the balance is. The new balance is set before
// the sync and the event, so listeners read the right amount. Without forceSync the change waits
// for a later sync.
bool UserData::AddCoins(int count, bool dontUpdateMainUI, bool forceSync) {
  const int balance = SaturatingSum(CoinsCount(), count);
  if (count < 0 && balance < 0) return false;
  m_values->coinsCount.Set(balance);
  if (forceSync) SyncSaveStore();
  if (!dontUpdateMainUI) MainUIUpdateCallback.Raise();
  return true;
}

int UserData::BoosterQuantity(BoostType boostType) const {
  const auto owned = std::ranges::find(BoostersOwned(), boostType, &BoostersCountData::BoosterType);
  return owned == BoostersOwned().end() ? 0 : owned->Count;
}

int UserData::AllBoosterQuantity() const {
  int total = 0;
  for (const BoostersCountData& owned : BoostersOwned()) total = SaturatingSum(total, owned.Count);
  return total;
}

void UserData::AddBooster(BoostType boostType, int count, bool forceSync) {
  if (!LoadedGameConfigurations::Instance().BoosterConfig()->Find(boostType)) return;
  auto& stock = m_values->boostersOwned;
  // A kind already in the list is changed in place and saved.
  if (const auto owned = std::ranges::find(stock, boostType, &BoostersCountData::BoosterType); owned != stock.end()) {
    owned->Count = SaturatingSum(owned->Count, count);
    owned->Save();
  } else {
    // A new kind is appended without a Save, so it lasts until Init rebuilds the list. Appending
    // can also move the list's storage, which ends any pointer into it.
    stock.push_back({boostType, count});
  }
  if (forceSync) SyncSaveStore();
  BoosterCountUpdate.Raise(boostType, true);
}

// Unlike AddBooster this does not ask the catalogue, so a kind that is no longer listed can still
// be used up. A kind that is not in the list changes nothing and raises no event.
void UserData::RemoveBooster(BoostType boostType, int count) {
  auto& stock = m_values->boostersOwned;
  const auto owned = std::ranges::find(stock, boostType, &BoostersCountData::BoosterType);
  if (owned == stock.end()) return;
  owned->Count = SaturatingSum(owned->Count, -count);
  owned->Save();
  SyncSaveStore();
  BoosterCountUpdate.Raise(boostType, false);
}

// AddBooster and RemoveBooster raise BoosterCountUpdate but not this event, so its listeners
// depend on this call.
void UserData::ForceInvokeInventoryCb() { InventoryItemUpdateCallback.Raise(); }

void UserData::DeductLive() {
  LivesSaveData& lives = Lives();
  if (lives.LivesCount() <= 0) return;
  // Has to be read before the count changes. With a maximum of 5, going from 5 to 4 starts the
  // timer now, while going from 4 to 3 keeps the running stamp, so the time already waited is not
  // lost. A count that is still at or above the maximum afterwards gets no stamp.
  const bool regenerating = lives.LivesCount() < MaxLives() && !lives.LivesTimeStamp().empty();
  ChangeLivesCount(lives, lives.LivesCount() - 1);
  if (!regenerating && lives.LivesCount() < MaxLives()) {
    lives.SetLivesTimeStamp(Util::FileTimeText(WallClock::UtcNow()));
  }
}

// The sum is not capped at MaxLives here. Reaching the maximum clears the stamp; below it the
// running timer carries on.
void UserData::AddSingleLife() { ChangeLivesCount(Lives(), SaturatingSum(Lives().LivesCount(), 1)); }

void UserData::AddAllLives() { ChangeLivesCount(Lives(), MaxLives()); }

void UserData::AddInfinteLives(int duration) {
  LivesSaveData& lives = Lives();
  // A start without any time would stay behind, and the next grant would count from it.
  if (duration <= 0) return;
  // A grant during a running one keeps the first start and adds its duration: 30 and then 60 make
  // 90 from the first start.
  if (lives.InfiniteStartTime().empty()) lives.SetInfiniteStartTime(Util::FileTimeText(WallClock::UtcNow()));
  lives.SetInfiniteDuration(SaturatingSum(lives.InfiniteDuration(), duration));
}

// Both values go together. A start left behind would make the next grant count from the old time.
void UserData::InfinteLivesOver() {
  Lives().SetInfiniteStartTime("");
  Lives().SetInfiniteDuration(0);
}

// The limits are tested from the top and the upper two are exclusive: exactly 100 is a medium
// spender, exactly 10 a low one, and 0.99 a non-spender.
std::string UserData::GetSpenderBracket() const {
  const float total = TotalIAPAmount();
  if (total > 100) return "high_spender";
  if (total > 10) return "medium_spender";
  return total >= 1 ? "low_spender" : "non_spender";
}

void UserData::AddIAPDetails(std::string_view pricePoint) {
  const std::optional<double> price = ParseDouble(ReplaceAll(pricePoint, "$", ""));
  if (!price) {
    Log::Error("The price \"{}\" is not a number", pricePoint);
    return;
  }
  // Rounds to whole cents while still in double, before the narrower float total takes it: 4.994
  // becomes 499.4, then 499, then 4.99.
  m_values->totalIAPAmount.Set(TotalIAPAmount() + static_cast<float>(std::nearbyint(*price * 100) / 100));
}

}  // namespace Quindle
