/*
 * Drops what the device holds about one player and leads back to the splash scene for the next. A
 * sign-in goes through `RestartAfterSignIn`, which resets and loads the scene itself. Signing out
 * takes two steps: `SignOutAndReset`, then the routine that waits for the backend.
 */
#include "social/sign_in/account_switch.h"

#include "core/account/account_events.h"
#include "core/account/offline_gs_manager.h"
#include "core/config/config_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/transition/scene_names.h"
#include "core/vocabulary/refresh_data.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/scenes.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

struct HandledSignIn {
  int serial = 0;
};

void ResetManagers() {
  AccountEvents::Instance().LocalPlayerReset.Raise();
  for (const Ref<IRefreshData>& holder : Node::FindAll<IRefreshData>()) {
    // Refreshing one holder may destroy another that was already collected, so each is checked
    // just before its call.
    if (holder) holder->OnRefreshData();
  }
  ConfigManager::Instance().SetConfigLoaded(false);
}

}  // namespace

void ResetLocalPlayerData() {
  ResetManagers();
  CustomDataManager::Instance()->DeleteProgress();
}

void RestartAfterSignIn() {
  const OfflineGSManager::SignInRecord signIn = OfflineGSManager::Instance()->LastSignIn();
  // The stored serial is replaced and compared in one step. With 0 stored, a sign-in with serial 1
  // passes; a second call finds 1 and returns.
  if (std::exchange(PerLaunch<HandledSignIn>().serial, signIn.serial) == signIn.serial) return;
  signIn.earlierProgressIsBackedUp ? ResetLocalPlayerData() : ResetManagers();
  Scenes::Load(SceneNames::SPLASH);
}

void SignOutAndReset() {
  AuthenticationManager& providers = *AuthenticationManager::Instance();
  if (FacebookAuthManager::IsLoggedIn()) providers.facebookAuthManager.LogOut();
  if (GoogleAuthManager::IsUserLoggegIn()) providers.googleAuthManager.LogOut();
  ResetLocalPlayerData();
  OfflineGSManager::Instance()->Logout();
}

Routine LoadSplashOnceSignedOut() {
  // Start-up must not begin while the old session still counts as signed in.
  co_await Until{[] { return !Service<IBackendClient>().IsAuthenticated(); }};
  Scenes::Load(SceneNames::SPLASH);
}

}  // namespace Quindle
