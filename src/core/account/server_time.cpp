/*
 * Keeps one instant in two forms, UTC and the device's zone, and adds the frame time counted since
 * it was set. The device's clock gives the first base in OnCreate, and each usable answer from the
 * backend replaces it through TimeStampServer and SetBase.
 */
#include "core/account/server_time.h"

#include <cmath>

#include "platform/base/launch.h"
#include "platform/outside/backend_client.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

DateTime UtcOf(double milliseconds) { return DateTime::UnixEpoch().AddMilliseconds(std::round(milliseconds)); }

}  // namespace

void ServerTime::OnCreate() {
  // A second instance stops here, with no base and no keep-alive.
  if (!ClaimInstance()) return;
  SetBase(WallClock::UtcNow());
  GetNode().KeepAlive();
}

void ServerTime::OnStart() {
  IBackendClient* client = FindService<IBackendClient>();
  if (!client) return;
  // A clock that starts signed in asks once; one that starts signed out asks at every later sign-in instead.
  if (client->IsAuthenticated())
    FetchServerTime();
  else
    client->Authenticated.Add(*this, &ServerTime::FetchServerTime);
}

void ServerTime::OnUpdate() { localTimer += Time::Delta(); }

void ServerTime::OnFocus(bool focused) {
  if (focused) FetchServerTime();
}

DateTime ServerTime::TimeStampToLocalTime(double milliseconds) { return WallClock::ToLocal(UtcOf(milliseconds)); }

void ServerTime::FetchServerTime() {
  IBackendClient* client = FindService<IBackendClient>();
  if (!client || !client->IsAuthenticated()) return;
  client->SendEvent("GetServerTime", Json::Object(), BoundTo(*this, [this](const BackendResponse& response) {
                      // An answer without a numeric time leaves the current base running.
                      if (const Json& time = response.scriptData["time"]; time.IsNumber())
                        TimeStampServer(time.AsDouble());
                    }));
}

void ServerTime::TimeStampServer(double milliseconds) { SetBase(UtcOf(milliseconds)); }

// Both forms and the timer change together: 40 seconds left in the timer would put the new base 40
// seconds ahead.
void ServerTime::SetBase(DateTime utc) {
  serverUTCTime = utc;
  serverTime = WallClock::ToLocal(utc);
  localTimer = 0;
  serverTimeReady = true;
}

// Rounds to whole milliseconds, so 1.2346 seconds count as 1235.
TimeSpan ServerTime::Elapsed() const { return TimeSpan::FromMilliseconds(std::round(localTimer * 1000)); }

}  // namespace Quindle
