// Lives: takes and gives them, runs the regeneration and infinite-lives timers against the device's clock, and keeps
// the lives that clan mates have gifted. The count itself is saved in UserData. Kept alive from the first arrival on
// the meta screens until an account reset; before that there is no instance.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/notifications/lives_clock.h"
#include "core/vocabulary/refresh_data.h"
#include "platform/base/event.h"
#include "platform/scene/singleton.h"
#include "platform/time/date_time.h"

namespace Quindle {

class Json;

// One gifted life.
struct LivesInvertoryItemInfo {
  std::string ID;
  std::string SenderName;
};

class LivesManager : public Singleton<LivesManager>, public IRefreshData, public ILivesClock {
 public:
  // The manager, made if there is none.
  static LivesManager& Init() { return EnsureInstance("LivesManager"); }

  int LivesCount() const;
  // Gifts can take the count above the maximum.
  bool IsLivesFull() const;
  bool IsInfiniteActive() const { return isInfiniteLivesRunning; }
  // The level's note of whether it began under infinite lives.
  bool IsInfiniteActiveCached() const { return m_infiniteActiveCached; }
  void SetIsInfiniteActiveCached(bool active) { m_infiniteActiveCached = active; }

  // As of the last tick, such as "29m 59s"; empty and 0 while that timer does not run.
  const std::string& LivesTimeLeft() const { return livesTimeLeft.text; }
  double LivesTimeLeftInSecs() const override { return livesTimeLeft.seconds; }
  const std::string& InfiniteTimeLeft() const { return infiniteTimeLeft.text; }
  double InfiniteTimeLeftInSecs() const override { return infiniteTimeLeft.seconds; }

  // These two do nothing during the first-run tutorial.
  void DeductLife();
  void AddSingleLife();
  void CompleteLives();
  // Grants stack.
  void AddInfinityLives(int duration);
  // For time that has already been added through UserData.
  void AddInfinityLives();
  // Starts whichever timer the saved state calls for.
  void CheckForTimers();
  void UpdateUI() { LivesUIUpdate.Raise(); }

  const std::vector<LivesInvertoryItemInfo>& LivesInventoryList() const { return m_livesInventoryList; }
  // The gifts known of, which the clan chat can put ahead of the list; -1 before the first load.
  int InventoryLivesCount() const { return m_inventoryLivesCount; }
  void SetInventoryLivesCount(int count) { m_inventoryLivesCount = count; }
  // From backend records with "ID" and "senderName".
  void LoadLivesInventory(std::span<const Json> records);
  // Asks the backend if the list is behind the count. The callback always runs, at once when nothing is asked.
  void LoadLivesInventory(std::function<void()> callback);
  // Removes a claimed gift, here and on the backend.
  void DeleteInventoryItem(std::string id);

  void OnRefreshData() override { GetNode().Destroy(); }

  void OnCreate() override;
  void OnStart() override { CheckForTimers(); }

  // After every change and every tick.
  Event<> LivesUIUpdate;

 private:
  struct TimeLeft {
    std::string text;
    double seconds = 0;
  };

  Routine UpdateLivesTimer(DateTime livesGenStartTime);
  Routine UpdateInfiniteTimer(DateTime infinteLivesStartTime);
  // A timer that has run out shows so for a tick: the next timer starts at the following one.
  Routine CheckAtTheNextTick();
  static TimeLeft TimeUntil(DateTime utc);

  bool isInfiniteLivesRunning = false;
  bool m_infiniteActiveCached = false;
  TimeLeft livesTimeLeft;
  TimeLeft infiniteTimeLeft;
  std::vector<LivesInvertoryItemInfo> m_livesInventoryList;
  int m_inventoryLivesCount = -1;
};

}  // namespace Quindle
