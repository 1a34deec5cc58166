/*
 * Signs the player in through the platform's Google service and raises `OnConnected` with the user
 * on success. `Initialize` has to run before `LogIn`, because the configuration that is sent along
 * is filled only there.
 */
#include "social/sign_in/google_auth_manager.h"

#include "core/player/local_data_manager.h"
#include "platform/base/launch.h"
#include "platform/data/build_settings.h"

namespace Quindle {

GoogleAuthManager::GoogleAuthManager() : webClientId(BuildSettings::Instance().googleWebClientId) {}

void GoogleAuthManager::Initialize() {
  configuration = {.webClientId = webClientId, .requestIdToken = true, .requestProfile = true, .useGameSignIn = false};
}

bool GoogleAuthManager::IsUserLoggegIn() { return !LocalDataManager::Instance().UserData().GoogleUserId().empty(); }

void GoogleAuthManager::LogIn() {
  Log::Info("GoogleAuthManager, LogIn");
  Service<IGoogleSignIn>().SignIn(
      configuration, BoundTo(*this, [this](const GoogleSignInResult& result) { OnAuthenticationFinished(result); }));
}

void GoogleAuthManager::LogOut() { Service<IGoogleSignIn>().SignOut(); }

// The order of the tests matters: a user means success whatever else is set, and a cancellation is
// no warning. Of the failures left, one with an empty status has just its message to log.
void GoogleAuthManager::OnAuthenticationFinished(const GoogleSignInResult& result) const {
  if (result.user) {
    Log::Info("GoogleAuthManager , Google authentication finished");
    OnConnected.Raise(*result.user);
  } else if (result.cancelled) {
    Log::Info("Canceled");
  } else if (result.errorStatus.empty()) {
    Log::Warning("Got Unexpected Exception?!?{}", result.errorMessage);
  } else {
    Log::Warning("Got Error: {} {}", result.errorStatus, result.errorMessage);
  }
}

}  // namespace Quindle
