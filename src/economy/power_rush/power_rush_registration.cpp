/*
 * Registers the popup with its layout, the scenes it belongs to and a sample that puts the player
 * at tier 2 of the current event.
 */
#include "economy/power_rush/power_rush_registration.h"

#include "core/account/events_config_manager.h"
#include "core/config/records/game_events_data.h"
#include "core/player/local_data_manager.h"
#include "core/player/user_data.h"
#include "core/popups/popup_registry.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/power_rush/power_rush_popup.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

PopupData SampleAtTierTwo() {
  const PowerRushConfig config = EventsConfigManager::GameEventsData()->PowerRushEventData;
  // Throws when no event in the calendar covers the present moment.
  PowerupRushUserData record = ChoosePowerRushEvent(config.AllEvents, WallClock::UtcNow()).value();
  record.CurrentTier = 2;
  // The record and the level are written before Init, so the manager finds tier 2 and an unlocked
  // feature. Both overwrite what the player had.
  Prefs::SetString(PowerRushEventManager::LOCAL_DATA_KEY, ToJsonText(record));
  LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(config.UnlockLevel);
  PowerRushEventManager::Init();
  return {};
}

}  // namespace

void RegisterPowerRush() {
  RegisterPopup(eGamePopups::POWER_RUSH_EVENT, PowerRushLayout, PopupScenes::Meta, SampleAtTierTwo);
}

}  // namespace Quindle
