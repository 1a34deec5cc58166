/*
 * Keeps one timer running to suit the saved lives. CheckForTimers is the hub: it stops what runs,
 * then starts the infinite timer, the regeneration timer or neither. A timer that runs out writes
 * its result to the player's data, shows empty for a moment and comes back to CheckForTimers, as
 * do the methods that change lives. The gifted lives stand apart: a list and a count, whose
 * difference tells whether the backend must be asked.
 */
#include "economy/lives/lives_manager.h"

#include <algorithm>
#include <cmath>

#include "core/account/additional_data.h"
#include "core/account/answer_rows.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/player.h"
#include "core/util/time_stamps.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/outside/backend_client.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

int MaxLives() { return LoadedGameConfigurations::Instance().MiscellaneousConfigs()->MaxLives; }

// At least 1, because Regenerate divides by it.
int SecondsPerLife() {
  return std::max(1, LoadedGameConfigurations::Instance().MiscellaneousConfigs()->LiveGenerationTime);
}

// A stamp that cannot be parsed counts as now, so a full interval lies ahead.
DateTime StampOrNow(const std::string& stamp) { return Util::ParseFileTime(stamp).value_or(WallClock::UtcNow()); }

// Gives a life for each whole interval since `start`; what is left of an interval carries over.
void Regenerate(DateTime start) {
  LivesSaveData& lives = Player().Lives();
  // With 1800 seconds a life and 4000 since `start`, two lives are given and the stamp moves on by
  // 3600, leaving 400 seconds towards the next.
  const double intervals = std::floor((WallClock::UtcNow() - start).TotalSeconds() / SecondsPerLife());
  for (int given = 0; given < intervals && lives.LivesCount() < MaxLives(); ++given) Player().AddSingleLife();
  const bool full = lives.LivesCount() >= MaxLives();
  // At full lives there is nothing to carry over, so the stamp is emptied.
  lives.SetLivesTimeStamp(full ? "" : Util::FileTimeText(start.AddSeconds(intervals * SecondsPerLife())));
}

bool IsSignedIn() {
  const auto* backend = FindService<IBackendClient>();
  return backend && backend->IsSignedIn();
}

}  // namespace

void LivesManager::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  Role<ILivesClock>::Take(*this);
}

int LivesManager::LivesCount() const { return Player().Lives().LivesCount(); }

bool LivesManager::IsLivesFull() const { return LivesCount() >= MaxLives(); }

void LivesManager::DeductLife() {
  if (Player().IsFtueRunning()) return;
  Player().DeductLive();
  CheckForTimers();
}

void LivesManager::AddSingleLife() {
  if (Player().IsFtueRunning()) return;
  Player().AddSingleLife();
  CheckForTimers();
}

void LivesManager::CompleteLives() {
  // Also keeps a count that gifts have taken above the maximum as it is.
  if (IsLivesFull()) return;
  Player().AddAllLives();
  CheckForTimers();
}

void LivesManager::AddInfinityLives(int duration) {
  Player().AddInfinteLives(duration);
  CheckForTimers();
}

void LivesManager::AddInfinityLives() { CheckForTimers(); }

void LivesManager::CheckForTimers() {
  StopAllRoutines();
  // Both are cleared first, so the timer that is not started reads as empty and 0.
  livesTimeLeft = {};
  infiniteTimeLeft = {};
  const LivesSaveData& lives = Player().Lives();
  isInfiniteLivesRunning = lives.InfiniteDuration() > 0;
  // Infinite lives take precedence: no regeneration countdown runs beside them.
  if (isInfiniteLivesRunning) {
    StartRoutine(UpdateInfiniteTimer(StampOrNow(lives.InfiniteStartTime())));
  } else if (!IsLivesFull()) {
    StartRoutine(UpdateLivesTimer(StampOrNow(lives.LivesTimeStamp())));
  }
  UpdateUI();
}

LivesManager::TimeLeft LivesManager::TimeUntil(DateTime utc) {
  const double seconds = (utc - WallClock::UtcNow()).TotalSeconds();
  if (seconds <= 0) return {};
  // The text drops the fraction while `seconds` keeps it: 59.9 is shown as 59.
  return {Util::ConvertSecondsToReadableTime(static_cast<std::int64_t>(seconds), true), seconds};
}

// Each tick reads the clock, so time spent paused or closed counts too.
Routine LivesManager::UpdateLivesTimer(DateTime livesGenStartTime) {
  // The condition also refreshes the countdown that the UI reads, and leaves it empty at the end.
  // If the interval passed while the game was closed, the loop is skipped and Regenerate catches
  // up at once.
  while ((livesTimeLeft = TimeUntil(livesGenStartTime.AddSeconds(SecondsPerLife()))).seconds > 0) {
    UpdateUI();
    co_await Seconds{1};
  }
  Regenerate(livesGenStartTime);
  co_await CheckAtTheNextTick();
}

// The regeneration stamp is left alone meanwhile, so the lives of this period are credited when it ends.
Routine LivesManager::UpdateInfiniteTimer(DateTime infinteLivesStartTime) {
  const LivesSaveData& lives = Player().Lives();
  while ((infiniteTimeLeft = TimeUntil(infinteLivesStartTime.AddSeconds(lives.InfiniteDuration()))).seconds > 0) {
    UpdateUI();
    co_await Seconds{1};
  }
  Player().InfinteLivesOver();
  isInfiniteLivesRunning = false;
  co_await CheckAtTheNextTick();
}

// The countdown that ran out stays empty meanwhile, and the lives that infinite lives covered come with the next timer.
Routine LivesManager::CheckAtTheNextTick() {
  UpdateUI();
  co_await NextFrame{};
  UpdateUI();
  co_await Seconds{1};
  // This stops the routines, the present one among them, so it has to be the last step.
  CheckForTimers();
}

void LivesManager::LoadLivesInventory(std::span<const Json> records) {
  m_livesInventoryList.clear();
  for (const Json& record : records) {
    m_livesInventoryList.push_back({record["ID"].AsString(), record["senderName"].AsString()});
  }
  // List and count now agree, so the callback overload does not ask again until the count is
  // changed.
  m_inventoryLivesCount = static_cast<int>(m_livesInventoryList.size());
}

void LivesManager::LoadLivesInventory(std::function<void()> callback) {
  // The count of -1 before the first load differs from an empty list, so that load does ask. So
  // does a count of 3 set over a list of 2.
  if (m_inventoryLivesCount == std::ssize(m_livesInventoryList) || !IsSignedIn()) {
    if (callback) callback();
    return;
  }
  m_livesInventoryList.clear();
  // The manager can be destroyed before the answer comes, hence the check of `self`; the callback
  // runs either way.
  Service<IBackendClient>().SendEvent(
      "GetLifeInventory", Json::Object(), [self = Ref(this), callback](const BackendResponse& response) {
        if (response.HasErrors()) {
          Log::Warning("GetLifeInventory failed: {}", response.errors.Dump());
        } else if (self) {
          self->LoadLivesInventory(
              FirstRows(response.scriptData["result"], AdditionalData::MOST_GIFTED_LIVES, "gifted lives"));
        }
        if (callback) callback();
      });
}

// `id` is a copy because it is still needed after the erase, which would leave a reference into
// the list dangling.
void LivesManager::DeleteInventoryItem(std::string id) {
  const auto gift = std::ranges::find(m_livesInventoryList, id, &LivesInvertoryItemInfo::ID);
  // An unknown or already removed gift changes neither the count nor the backend.
  if (gift == m_livesInventoryList.end()) return;
  m_livesInventoryList.erase(gift);
  --m_inventoryLivesCount;
  if (!IsSignedIn()) return;
  Service<IBackendClient>().SendWrite("DeleteLifeInventoryItem", Json::Object({{"ID", id}}),
                                      [](const BackendResponse& response) {
                                        if (response.HasErrors())
                                          Log::Warning("DeleteLifeInventoryItem failed: {}", response.errors.Dump());
                                      });
}

}  // namespace Quindle
