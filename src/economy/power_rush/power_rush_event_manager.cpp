/*
 * Holds one running event at a time and mirrors it as JSON in the preferences. Init leads to
 * Initialize, which waits for the unlock level and then starts a one-second tick and loads the
 * stored record, or chooses one from the calendar. New events, from the calendar or the backend,
 * pass through BeginEvent, which stores and announces them; Hold alone puts a record in place and
 * derives the end time from it. When the tick finds the event over, it marks it completed and asks
 * the calendar for the next.
 */
#include "economy/power_rush/power_rush_event_manager.h"

#include <algorithm>

#include "core/account/events_config_manager.h"
#include "core/account/server_time.h"
#include "core/config/records/game_events_data.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/player/user_data.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/transition/scene_names.h"
#include "core/util/time_stamps.h"
#include "platform/data/prefs.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/scenes.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr float SERVER_TIMEOUT_SECONDS = 5;

struct Listeners {
  Event<> update;
};

// A default config stands in while there is no game events data, so callers need no null test.
PowerRushConfig Config() {
  const auto events = EventsConfigManager::GameEventsData();
  return events ? events->PowerRushEventData : PowerRushConfig{};
}

// One clock both ends an event and chooses the next, or the ended one would be chosen again.
DateTime Now() {
  const auto server = ServerTime::Instance();
  return server && server->IsServerTimeReady() ? server->GetServerUTCTime() : WallClock::UtcNow();
}

void SaveDataLocally(const PowerupRushUserData& data) {
  Prefs::SetString(PowerRushEventManager::LOCAL_DATA_KEY, ToJsonText(data));
}

void SchedulePopupOpen() { MetaIngameDataBridge::Instance().PowerRushOpenPopup = true; }

// At the home page's next arrival when it cannot open now: nor under a tutorial, whose step would cover it for good.
void Announce() {
  const auto& home = Role<IHomePage>::Get();
  if (!home || Scenes::IsLoaded(SceneNames::LEVEL) || PopupManager::TutorialIsInTheWay()) return SchedulePopupOpen();
  home->UpdatePowerRushIcon();
  OpenPopup(eGamePopups::POWER_RUSH_EVENT);
}

}  // namespace

void PowerRushEventManager::Init() {
  // A manager that already exists starts over with the current config; a new one reaches
  // Initialize through OnStart.
  if (Instance()) return Instance()->Initialize();
  EnsureInstance("PowerRushEventManager");
}

Event<>& PowerRushEventManager::EventUpdate() { return PerLaunch<Listeners>().update; }

Ref<PowerRushEventManager> PowerRushEventManager::Running() {
  return Instance() && Instance()->eventData ? Instance() : Ref<PowerRushEventManager>();
}

int PowerRushEventManager::CurrentTier() { return Running() ? Running()->eventData->CurrentTier : 0; }

void PowerRushEventManager::OnCreate() {
  if (ClaimInstance()) Role<IPowerRushStatus>::Take(*this);
}

void PowerRushEventManager::Initialize() {
  eventStartedInBetweenLevel = false;
  eventData.reset();
  // Ends the tick of an earlier run. InitEvent starts its own, and two side by side would raise
  // EventUpdate twice a second.
  StopAllRoutines();
  eventUnlockLevel = Config().UnlockLevel;
  isLocked = true;
  // Subscribed before InitEvent runs, since that call unsubscribes once the level is reached. In
  // the opposite order the listener would remain and the next win would start a second tick.
  if (Event<>& won = Player().OnLevelCompletion; !won.Has(*this)) won.Add(*this, &PowerRushEventManager::InitEvent);
  InitEvent();
}

// Runs at initialization and again after each won level until the player reaches the unlock level.
void PowerRushEventManager::InitEvent() {
  if (Player().CurrentMatchThreeLevel() < eventUnlockLevel) return;
  isLocked = false;
  Player().OnLevelCompletion.Remove(*this);
  StartRoutine(Tick());
  Hold(GetLocalData());
}

// StartOfflineEvent stores its choice under the same key, so the read below picks up a record just
// made. A stored record that is already over is still returned; the first OnSecond ends it.
std::optional<PowerupRushUserData> PowerRushEventManager::GetLocalData() {
  if (!Prefs::HasKey(LOCAL_DATA_KEY)) StartOfflineEvent();
  return FromJsonText<PowerupRushUserData>(Prefs::GetString(LOCAL_DATA_KEY));
}

void PowerRushEventManager::StartOfflineEvent() { BeginEvent(ChoosePowerRushEvent(Config().AllEvents, Now())); }

// Sends the unique id of the held event, or an empty id when there is none.
void PowerRushEventManager::StartNewEvent() { GetServerData(eventData ? eventData->EventUniqueId : ""); }

void PowerRushEventManager::GetServerData(const std::string& id) {
  Service<IBackendClient>().Send(
      {.name = "GetRunningPowerupEventData",
       .attributes = Json::Object({{"id", id}}),
       .timeoutSeconds = SERVER_TIMEOUT_SECONDS},
      BoundTo(*this, [this](const BackendResponse& answer) { GetServerDataResponse(answer); }));
}

void PowerRushEventManager::GetServerDataResponse(const BackendResponse& response) {
  const Json& answer = response.scriptData;
  const DateTime end = DateTime::FromUnixMilliseconds(answer["eventEndTimeStamp"].AsInt64());
  // While the feature is locked, or if the answer failed or names an event already over, the held
  // event stays as it is.
  if (isLocked || response.HasErrors() || end <= Now()) return;
  // Tier and completion come from the player's part of the answer. The ids and the end are
  // overwritten from the outer fields, with the end converted from Unix milliseconds to file time
  // text.
  auto data = FromJson<PowerupRushUserData>(answer["userEventData"]);
  data.EventId = answer["currentEvent"].AsString();
  data.EventUniqueId = answer["uniqueEventId"].AsString();
  data.EndTime = Util::FileTimeText(end);
  BeginEvent(std::move(data));
}

// The popup mark and the bridge's tier belong to the previous event and are cleared first. Given
// none, it drops the held event and refreshes the home icon but leaves the stored record alone.
void PowerRushEventManager::BeginEvent(std::optional<PowerupRushUserData> data) {
  Prefs::DeleteKey(POPUP_TIERCHANGE_SHOWN);
  MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel = 0;
  if (Scenes::IsLoaded(SceneNames::LEVEL)) eventStartedInBetweenLevel = true;
  Hold(std::move(data));
  if (eventData) {
    SaveDataLocally(*eventData);
    Announce();
  } else if (const auto& home = Role<IHomePage>::Get()) {
    home->UpdatePowerRushIcon();
  }
}

void PowerRushEventManager::Hold(std::optional<PowerupRushUserData> data) {
  eventData = std::move(data);
  if (!eventData) return;
  // A stored or received tier outside the range is pulled in, so 7 becomes 3 and -1 becomes 0.
  eventData->CurrentTier = std::clamp(eventData->CurrentTier, 0, MaxTier);
  endTime = Util::ParseFileTime(eventData->EndTime).value_or(DateTime());
  UpdateTimeLeft();
}

Routine PowerRushEventManager::Tick() {
  while (true) {
    co_await Seconds{1};
    // Comes before the event is raised, so listeners read a time left that is already current.
    OnSecond();
    EventUpdate().Raise();
  }
}

void PowerRushEventManager::OnSecond() {
  if (!eventData) return;
  if (Now() < endTime) return UpdateTimeLeft();
  // Completion is saved before the next event is chosen. If the calendar offers one, its record
  // replaces this one under the same key.
  eventData->CompletedEvent = true;
  SaveDataLocally(*eventData);
  StartOfflineEvent();
}

void PowerRushEventManager::UpdateTimeLeft() {
  // Fractions are cut off, so 90.7 seconds show as 90, and a past end shows as 0 rather than a
  // negative time.
  const auto seconds = static_cast<std::int64_t>((endTime - Now()).TotalSeconds());
  timeLeft = Util::ConvertSecondsToReadableTime(std::max<std::int64_t>(seconds, 0), true);
}

void PowerRushEventManager::IncreaseTier() {
  // At the top tier nothing changes and nothing is written.
  if (eventData && eventData->CurrentTier < MaxTier) ChangeTier(eventData->CurrentTier + 1);
}

void PowerRushEventManager::DecreaseTier() {
  if (eventData && eventData->CurrentTier > 0) ChangeTier(0);
}

void PowerRushEventManager::ChangeTier(int tier) {
  if (!eventData) return;
  eventData->CurrentTier = std::clamp(tier, 0, MaxTier);
  SaveDataLocally(*eventData);
}

std::vector<ItemsTypes> PowerRushEventManager::GetTierRewards() const {
  // The held tier is already 0 while the level runs, hence the copy kept in the bridge.
  return RewardsOfTier(MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel);
}

// Tier 1 reads the first entry of TierRewards. The list is empty without an event, below tier 1,
// for an event id the config does not have, and for a tier beyond the event's rewards.
std::vector<ItemsTypes> PowerRushEventManager::RewardsOfTier(int tier) const {
  if (!eventData || tier < 1) return {};
  const PowerRushConfig config = Config();
  const auto event = std::ranges::find(config.AllEvents, eventData->EventId, &PowerRushSingleEvent::Id);
  if (event == config.AllEvents.end() || tier > std::ssize(event->TierRewards)) return {};
  return event->TierRewards[tier - 1].BoosetersList;
}

std::optional<IPowerRushStatus::Ids> PowerRushEventManager::CurrentEventIds() const {
  if (!eventData) return std::nullopt;
  return Ids{eventData->EventId, eventData->EventUniqueId};
}

void PowerRushEventManager::OnRefreshData() {
  Prefs::DeleteKey(LOCAL_DATA_KEY);
  // An announcement that still waits was meant for the last player.
  MetaIngameDataBridge::Instance().PowerRushOpenPopup = false;
  // Dropped before the node is destroyed, so Running() gives none from here on.
  eventData.reset();
  GetNode().Destroy();
}

}  // namespace Quindle
