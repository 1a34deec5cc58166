/*
 * Shows and changes the values a developer tests with. The level goes to the player's data, the
 * level set to the preferences and the clock offset to the backend. OnStart fills the labels, the
 * offset only once the backend answers; the text handlers parse first and leave everything alone
 * if that fails.
 */
#include "meta/settings/debug_settings.h"

#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "platform/base/launch.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/outside/backend_client.h"

namespace Quindle {

void DebugSettings::OnStart() {
  levelText->SetText(std::to_string(LocalDataManager::Instance().UserData().CurrentMatchThreeLevel()));
  Service<IBackendClient>().SendEvent("GetCustomServerTimeData", Json::Object(),
                                      BoundTo(*this, [this](const BackendResponse& response) {
                                        const Json& hours = response.scriptData["hoursToAdd"];
                                        if (response.HasErrors()) {
                                          offsetText->SetText("0");
                                        } else if (hours.IsNumber()) {
                                          // An answer without a number leaves the label as it was.
                                          offsetText->SetText(std::to_string(hours.AsInt()));
                                        }
                                      }));
}

void DebugSettings::LevelNumberChange(const std::string& text) {
  const auto level = ParseInt(text);
  if (!level) return;
  LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(*level);
  levelText->SetLiteral(text);
}

void DebugSettings::UseSetA(bool isOn) {
  // A switch between the sets also reports the one turned off; ignoring that keeps it from
  // overwriting the new choice.
  if (isOn) Prefs::SetInt("LevelSet", 0);
}

void DebugSettings::UseSetB(bool isOn) {
  if (isOn) Prefs::SetInt("LevelSet", 1);
}

void DebugSettings::ServerTimeChange(const std::string& text) {
  const auto minutes = ParseInt64(text);
  if (!minutes) return;
  Service<IBackendClient>().SendWrite("CustomUserServerTime", Json::Object({{"MinsToAdd", *minutes}}),
                                      [label = offsetText, minutes](const BackendResponse& response) {
                                        if (response.HasErrors()) return;
                                        if (label) label->SetText(std::to_string(*minutes));
                                        // Fetched only after the backend has accepted the write,
                                        // so that the new offset can count.
                                        ServerTime::Instance()->FetchServerTime();
                                      });
}

}  // namespace Quindle
