/*
 * Reads the timed events' configuration from `Prefs` or the embedded resource and keeps the parsed
 * record for the launch.
 */
#include "core/account/events_config_manager.h"

#include "core/config/records/game_events_data.h"
#include "platform/base/launch.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

struct HeldRecord {
  std::shared_ptr<const GameEventsData> gameEventsData;
};

}  // namespace

std::shared_ptr<const GameEventsData> EventsConfigManager::GameEventsData() {
  auto& held = PerLaunch<HeldRecord>().gameEventsData;
  if (held) return held;
  // Only a success is held. After a failure the next call reads and parses again, so a
  // configuration stored later in the launch can still be taken.
  if (auto record = FromJsonText<Quindle::GameEventsData>(GetJSONData())) {
    held = std::make_shared<const Quindle::GameEventsData>(std::move(*record));
  }
  return held;
}

std::string EventsConfigManager::GetJSONData() {
  if (std::string sent = Prefs::GetString("GAME_EVENTS_CONFIG"); !sent.empty()) return sent;
  return Resources::Text("ExternalSystem/DefaultConfigs/BackendDefaults/GAME_EVENTS_CONFIG").value_or("");
}

}  // namespace Quindle
