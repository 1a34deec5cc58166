// Measures how long the player plays: keeps the last days' sessions in the device preferences, stores their averages in
// the player's data, and sorts each average into a band. Kept alive from the end of the start-up until an account
// reset.
#pragma once

#include <functional>
#include <optional>

#include "core/player/session_data.h"
#include "core/vocabulary/refresh_data.h"
#include "platform/data/enum_names.h"
#include "platform/scene/singleton.h"
#include "platform/time/date_time.h"

namespace Quindle {

enum class ePlayerAvgDailyPlaytime { VeryLow, Low, Medium, High };
QUINDLE_ENUM_NAMES(ePlayerAvgDailyPlaytime, VeryLow, Low, Medium, High)

enum class ePlayerAvgSessionLength { VeryLow, Low, Medium, High };
QUINDLE_ENUM_NAMES(ePlayerAvgSessionLength, VeryLow, Low, Medium, High)

class PlayerSession : public Singleton<PlayerSession>, public IRefreshData {
 public:
  // Makes the tracker if need be. `callback` runs once the bands are known: at once if there was a tracker.
  static void Init(std::function<void()> callback);

  // Medium until they are known.
  ePlayerAvgDailyPlaytime AvgPlaytime() const { return avgPlaytime; }
  ePlayerAvgSessionLength AvgSessionLen() const { return avgSessionLen; }

  bool IsPaused() const { return paused; }
  // A short pause continues the session; a long one begins another.
  void SetIsPaused(bool value);

  void OnRefreshData() override;

  void OnCreate() override;
  void OnStart() override { StartSession(); }
  void OnPause(bool value) override { SetIsPaused(value); }
  void OnFocus(bool focused) override { SetIsPaused(!focused); }
  void OnQuit() override { SetIsPaused(true); }

 private:
  void StartSession();
  void HandleLastSessionData();
  void ProcessPlayerAttributes();

  bool paused = false;
  SessionListData allSessionData;
  ePlayerAvgDailyPlaytime avgPlaytime = ePlayerAvgDailyPlaytime::Medium;
  ePlayerAvgSessionLength avgSessionLen = ePlayerAvgSessionLength::Medium;
  std::optional<SessionData> currentSession;
  DateTime pauseTime;  // UTC
  std::function<void()> initCb;
};

}  // namespace Quindle
