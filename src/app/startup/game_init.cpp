/*
 * Takes the player from the title to the meta scene. OnStart goes straight on for a signed-in or
 * returning player and otherwise shows the choices. Both ways lead to DataSyncComplete, through
 * CheckDataSync when the backend can be used and through ContinueOffline when it cannot.
 * DataSyncComplete makes the remaining managers and starts LoadGame, which holds the new scene
 * back until the black-out clip's event calls LoadMainUI. After a change of language all this is
 * skipped, and an event of the Start clip starts LoadGame instead.
 */
#include "app/startup/game_init.h"

#include "app/startup/frame_wait.h"
#include "core/account/account_roles.h"
#include "core/account/offline_gs_manager.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/config_manager.h"
#include "core/notifications/local_notification_manager.h"
#include "core/notifications/notification_manager.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player_session.h"
#include "core/popups/popup_manager.h"
#include "core/sound/music_base.h"
#include "core/sound/sound_base.h"
#include "core/transition/scene_names.h"
#include "economy/ads/ads_manager.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "economy/store/iap_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/launch.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/device/display.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Quindle {

namespace {

constexpr float DATA_SYNC_DELAY = 0.5f;
constexpr float PROFILE_WAIT_LIMIT = 10;
constexpr float LOAD_CHECK_INTERVAL = 2;
constexpr int FRAME_RATE = 60;

bool IsSignedIn() { return OfflineGSManager::IsInternetReachable() && OfflineGSManager::Instance()->IsBackendReady(); }

void InitConfiguration() { ConfigManager::Instance().InitConfigManager(OfflineGSManager::ConfigBundle()); }

// Passed to PlayerSession::Init as a callback. The analytics properties wait on DependenciesClear,
// but the social ones are sent regardless, provided something fills that role.
void SendUserProperties() {
  using CustomAnalyticsEvent::SetUserProperty;
  if (CustomAnalyticsEvent::DependenciesClear()) {
    const auto session = PlayerSession::Instance();
    SetUserProperty("user_segment", EnumName(LocalDataManager::Instance().UserData().UserSegment()));
    SetUserProperty("lang_selected", Prefs::GetString("UserLanguage", "Unknown"));
    SetUserProperty("avg_daily_playtime", EnumName(session->AvgPlaytime()));
    SetUserProperty("avg_session_length", EnumName(session->AvgSessionLen()));
    // Sent only when stored, unlike the language above, which falls back to "Unknown".
    if (Prefs::HasKey("campaign_name")) SetUserProperty("campaign_name", Prefs::GetString("campaign_name"));
  }
  if (const auto& social = Role<ISocialSignIn>::Get()) social->SetUserProperties();
}

void SetUserProperties() {
  AdsManager::Init();
  PlayerSession::Init(SendUserProperties);
}

}  // namespace

void GameInit::OnCreate() {
  if (ClaimInstance()) loadingPanel->SetActive(false);
}

void GameInit::OnEnable() {
  OfflineGSManager::Instance()->OnUserConnectedToGS.Add(*this, &GameInit::OnUserConnectedToBackend);
}

void GameInit::OnDisable() {
  // The account manager can be gone by the time this node is disabled, hence the null test that
  // OnEnable does without.
  if (const auto account = OfflineGSManager::Instance()) account->OnUserConnectedToGS.Remove(*this);
}

void GameInit::OnStart() {
  ftueSkip->GetNode().Parent()->SetActive(false);
  CustomAnalyticsEvent::LogEvent("splash_game_init");
  // The flag is only read here. AnimateLogo clears it when the Start clip's event fires; clearing
  // it here would leave nothing to start the load. The buttons are hidden because the same clip
  // turns their group on.
  if (MetaIngameDataBridge::Instance().LangChanged) {
    Trigger("Start");
    playBtn->GetNode().SetActive(false);
    saveProgressBtn->GetNode().SetActive(false);
    return;
  }

  Scenes::Load(SceneNames::LOADING, LoadMode::Additive);
  // The pointer is a single finger already, so only the rate is left to set.
  Display::Instance().targetFrameRate = FRAME_RATE;
  MusicBase::Init([] { MusicBase::Instance()->Play(MusicBase::Instance()->ExternalBg); });
  LoadGameData();
  LocalNotificationManager::Init();
  LocalNotificationManager::CheckStatus();
}

void GameInit::LoadGameData() {
  IAPManager::Create();
  if (BuildSettings::Instance().development) {
    ftueSkip->GetNode().Parent()->SetActive(true);
    ftueSkip->SetOn(Prefs::GetInt("ftueSkip") != 0);
  }
  // A player at level 1 who is not signed in gets the choices. One at level 2 goes on as if Play
  // had been pressed, click sound included.
  if (IsSignedIn() || LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() > 1) {
    OnPlayButton();
  } else {
    Trigger("Start");
  }
}

void GameInit::OnPlayButton() {
  SoundBase::PlayClick();
  ShowLoadingPanel();
  if (IsSignedIn()) {
    CheckForDataSync();
  } else if (OfflineGSManager::IsInternetReachable()) {
    // An empty error means success. A failed sign-in continues offline, so it does not leave the
    // player stuck behind the loading panel.
    OfflineGSManager::Instance()->DeviceAuthetication(BoundTo(*this, [this](const std::string& error) {
      if (error.empty()) {
        CheckForDataSync();
      } else {
        ContinueOffline();
      }
    }));
  } else {
    ContinueOffline();
  }
}

void GameInit::OnSaveProgressButton() {
  SoundBase::PlayClick();
  OpenPopup(eGamePopups::SOCIAL_AUTHENTICATION_POPUP, {}, /*onTopFtue=*/false, /*forceOpen=*/true);
}

void GameInit::OnFtueSkip(bool isTrue) {
  LocalDataManager::Instance().SetSkipFtue(isTrue);
  // Stored as 0 or 1, the form in which LoadGameData reads it back to set the switch.
  Prefs::SetInt("ftueSkip", isTrue ? 1 : 0);
}

void GameInit::ShowLoadingPanel() {
  Trigger("Exit");
  loadingPanel->SetActive(true);
  // The Exit clip takes 0.15 seconds to hide the buttons, and a second press in that time would
  // start another sync.
  playBtn->SetInteractable(false);
  saveProgressBtn->SetInteractable(false);
}

void GameInit::OnUserConnectedToBackend() {
  ShowLoadingPanel();
  CheckForDataSync();
}

void GameInit::ContinueOffline() {
  // A configuration that is already loaded is kept here, whereas CheckDataSync initializes it
  // every time.
  if (!ConfigManager::Instance().ConfigLoaded()) InitConfiguration();
  DataSyncComplete();
}

void GameInit::CheckForDataSync() { StartRoutine(CheckDataSync()); }

Routine GameInit::CheckDataSync() {
  co_await Seconds{DATA_SYNC_DELAY};
  // With the delay above, this holds the player for about 10.5 seconds at most, then goes on
  // whether or not the profile has come.
  co_await WaitAtMost(PROFILE_WAIT_LIMIT, [] { return OfflineGSManager::Instance()->IsProfileLoaded(); });
  InitConfiguration();
  DataSyncComplete();
}

// The online and offline paths meet here, and it can be reached more than once in a launch. The
// guard relies on LoadGame having set mainuiSceneLoad.
void GameInit::DataSyncComplete() {
  // A sign-in can end a second data-sync wait while the first one's load is under way.
  if (mainuiSceneLoad) return;
  SetUserProperties();
  PowerRushEventManager::Init();
  UserData& player = LocalDataManager::Instance().UserData();
  if (player.UserSegment() == eUserSegment::NONE) {
    ConfigManager::Instance().DeleteAllDownloadedAssets();
    player.AssignRandomUserSegment();
  }
  NotificationManager::Init();
  StartRoutine(LoadGame());
}

void GameInit::AnimateLogo() {
  // The Start clip fires this event on an ordinary title too, where the flag is false and nothing
  // happens.
  if (std::exchange(MetaIngameDataBridge::Instance().LangChanged, false)) StartRoutine(LoadGame());
}

Routine GameInit::LoadGame() {
  mainuiSceneLoad = Scenes::Load(SceneNames::META);
  // Held back so that the scene change happens behind a black screen; LoadMainUI lifts this.
  mainuiSceneLoad.SetAllowActivation(false);
  while (!mainuiSceneLoad.IsDone()) {
    co_await Seconds{LOAD_CHECK_INTERVAL};
    // Progress is looked at every 2 seconds. A load that reaches 0.9 after 2.5 seconds is noticed
    // at about 4, and the clip's event lets the scene in 0.35 seconds later. The trigger may be
    // set again on later rounds, which does no harm.
    if (mainuiSceneLoad.Progress() >= 0.9f) Trigger("BlackOut");
  }
}

void GameInit::Trigger(std::string_view name) { GetNode().Get<Animator>()->SetTrigger(name); }

}  // namespace Quindle
