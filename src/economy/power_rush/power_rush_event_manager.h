// The power rush rewards wins in a row with a tier from 0 to 3, whose powerups a plane drops at the start of a level.
// Play hands the tier over to the level and stores 0; only a win stores it again, one higher. The manager lives from
// the end of start-up until the player changes, and starts the calendar's next event as soon as one ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/power_rush_status.h"
#include "core/vocabulary/refresh_data.h"
#include "economy/power_rush/power_rush_calendar.h"
#include "platform/base/event.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

namespace Quindle {

struct BackendResponse;

class PowerRushEventManager : public Singleton<PowerRushEventManager>, public IRefreshData, public IPowerRushStatus {
 public:
  static constexpr int MaxTier = 3;
  static constexpr char LOCAL_DATA_KEY[] = "PowerRushEventData";
  static constexpr char POPUP_TIERCHANGE_SHOWN[] = "PowerRushPopupTierChangeShown";

  // At the end of every start-up.
  static void Init();
  // Raised each second. It outlives the manager.
  static Event<>& EventUpdate();
  // None unless the manager exists and holds an event.
  static Ref<PowerRushEventManager> Running();
  // 0 without an event.
  static int CurrentTier();

  const std::optional<PowerupRushUserData>& EventData() const { return eventData; }
  const std::string& TimeLeft() const { return timeLeft; }
  bool IsLocked() const { return isLocked; }
  // The win of a level that was begun before the event does not count for it.
  bool EventStartedInBetweenLevel() const { return eventStartedInBetweenLevel; }
  void SetEventStartedInBetweenLevel(bool started) { eventStartedInBetweenLevel = started; }

  void IncreaseTier();
  // All the way to 0.
  void DecreaseTier();
  void ChangeTier(int tier);
  // The powerups of the tier that the level was started with.
  std::vector<ItemsTypes> GetTierRewards() const;
  std::vector<ItemsTypes> RewardsOfTier(int tier) const;

  // Lets a backend that runs a calendar of its own choose the event.
  void StartNewEvent();

  std::optional<Ids> CurrentEventIds() const override;
  void OnRefreshData() override;
  void OnCreate() override;
  void OnStart() override { Initialize(); }

 private:
  void Initialize();
  void InitEvent();
  std::optional<PowerupRushUserData> GetLocalData();
  void StartOfflineEvent();
  void GetServerData(const std::string& id);
  void GetServerDataResponse(const BackendResponse& response);
  void BeginEvent(std::optional<PowerupRushUserData> data);
  void Hold(std::optional<PowerupRushUserData> data);
  Routine Tick();
  void OnSecond();
  void UpdateTimeLeft();

  int eventUnlockLevel = 0;
  bool eventStartedInBetweenLevel = false;
  std::optional<PowerupRushUserData> eventData;
  DateTime endTime;
  bool isLocked = false;
  std::string timeLeft;
};

}  // namespace Quindle
