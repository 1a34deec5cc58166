/*
 * Runs the first scene. Once the shared services are started, ConnectionWithServer waits a limited
 * time for the profile and configuration, falls back on local player data and the cached bundle,
 * and then either loads the next scene or stops at the debug panel. Its waits are bounded, so a
 * silent backend delays the launch but does not block it.
 */
#include "app/startup/pre_splash.h"

#include <exception>

#include "app/startup/frame_wait.h"
#include "core/account/offline_gs_manager.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/config/config_manager.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/sound/sound_base.h"
#include "core/timers/seconds_timer.h"
#include "core/transition/scene_names.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/data/strings.h"
#include "platform/ui/text.h"

namespace Quindle {

namespace {

constexpr float WAIT_LIMIT = 5;

void StartAttribution() {
  const auto& settings = BuildSettings::Instance();
  // A failure to start attribution is logged and the launch goes on without it.
  try {
    Service<IAttribution>().Start(settings.attributionDevKey, settings.appId);
  } catch (const std::exception& failure) {
    Log::Warning("Install attribution did not start: {}", failure.what());
  }
}

std::string VersionInfo() {
  const std::string segment = EnumName(LocalDataManager::Instance().UserData().UserSegment());
  // The prefix is cut from the segment's name: version 1.2, SEGMENT_X and 30 points give
  // "v1.2_X_30".
  return fmt::format("v{}_{}_{}", BuildSettings::Instance().version, ReplaceAll(segment, "SEGMENT_", ""),
                     Prefs::GetInt("SkillPoints"));
}

}  // namespace

void PreSplash::OnCreate() { hackPanel->SetActive(false); }

void PreSplash::InitializeSDKs() {
  StartAttribution();
  // Comes after attribution, whose failure warning would otherwise be logged with the log already
  // switched off.
  Log::SetEnabled(false);
  CustomAnalyticsEvent::CheckDependencies();
  SoundBase::Init();
  SecondsTimer::Init();
  StartRoutine(ConnectionWithServer());
}

Routine PreSplash::ConnectionWithServer() {
  const auto account = OfflineGSManager::Instance();
  const auto configLoaded = [] { return ConfigManager::Instance().ConfigLoaded(); };
  if (OfflineGSManager::IsInternetReachable() && account->IsBackendReady()) {
    // With a ready backend the waits can add up to three times 5 seconds, 15 in all; without one,
    // only the wait for the cached bundle is left.
    co_await WaitAtMost(WAIT_LIMIT, [account] { return account->IsProfileLoaded(); });
    co_await WaitAtMost(WAIT_LIMIT, configLoaded);
  }
  // Only when no player data is there yet, so data that has already arrived is not initialized
  // over. VersionInfo below reads the player, so this has to come first.
  if (!LocalDataManager::Instance().HasUserData()) LocalDataManager::Instance().Init();
  if (!configLoaded()) {
    account->LoadCacheBundle();
    co_await WaitAtMost(WAIT_LIMIT, configLoaded);
  }

  if (account->liveBuild) {
    StartRoutine(LoadSplash());
  } else {
    hackPanel->SetActive(true);
    loadingPanel->SetActive(false);
  }
  versionInfoTxt->SetText(VersionInfo());
  const auto store = CustomDataManager::Instance();
  if (store->HasKey("UserID")) CustomAnalyticsEvent::SetUserId(store->GetString("UserID"));
  CustomAnalyticsEvent::LogEvent("pre_splash");
}

Routine PreSplash::LoadSplash() {
  loadScene = Scenes::Load(SceneNames::SPLASH);
  loadScene.SetAllowActivation(false);
  while (!loadScene.IsDone()) {
    co_await Seconds{0.1f};
    // Nothing covers this change of scene, so activation is allowed as soon as a check, ten a
    // second, sees 0.9.
    if (loadScene.Progress() >= 0.9f) loadScene.SetAllowActivation(true);
  }
}

void PreSplash::ContinueDelegate() {
  // loadScene is empty until LoadSplash sets it, so pressing Continue again during the load does
  // not start a second one.
  if (!loadScene) StartRoutine(LoadSplash());
}

void PreSplash::DeleteDataDelegate() {
  CustomDataManager::Instance()->DeleteData();
  // This takes Continue away as well, so the player cannot go on in this launch after the
  // deletion.
  worldSelectionPanel->SetActive(false);
  hackText->SetText("Please kill the app and relaunch again.");
}

}  // namespace Quindle
