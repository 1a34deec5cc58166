// The server clock: the backend's last reported time, or the device's until there is one, plus the game time since. It
// asks when it starts signed in, or else at every sign-in, and whenever the game regains focus. One lives for the whole
// launch.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/time/date_time.h"

namespace Quindle {

class ServerTime final : public Singleton<ServerTime> {
 public:
  bool IsServerTimeReady() const { return serverTimeReady; }
  // In the device's zone.
  DateTime GetServerTime() const { return serverTime + Elapsed(); }
  DateTime GetServerUTCTime() const { return serverUTCTime + Elapsed(); }
  // The backend's time stamps are Unix milliseconds.
  static DateTime TimeStampToLocalTime(double milliseconds);

  // Does nothing while signed out.
  void FetchServerTime();
  void MaximizeApp() { FetchServerTime(); }
  void TimeStampServer(double milliseconds);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;

 private:
  TimeSpan Elapsed() const;
  void SetBase(DateTime utc);

  DateTime serverTime;
  DateTime serverUTCTime;
  // A float would drop more of each frame the longer the game runs.
  double localTimer = 0;
  bool serverTimeReady = false;
};

}  // namespace Quindle
