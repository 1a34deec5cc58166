/*
 * Starts the sign-in providers, fills the social sign-in role and runs the Facebook connection
 * from login to restart. The chain goes on only while each step succeeds: provider login, backend
 * login, then the reset.
 */
#include "social/sign_in/authentication_manager.h"

#include "core/account/offline_gs_manager.h"
#include "core/dialogs/dialogs.h"
#include "core/save/custom_data_manager.h"
#include "platform/base/launch.h"
#include "social/sign_in/account_switch.h"

namespace Quindle {

void AuthenticationManager::OnCreate() {
  // A second instance stops here, before it could be kept alive or take over the role.
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  Role<ISocialSignIn>::Take(*this);
}

void AuthenticationManager::OnStart() {
  facebookAuthManager.Initialize();
  googleAuthManager.Initialize();
}

void AuthenticationManager::OnUpdate() {
  if (appleAuthManager) appleAuthManager->Update();
}

bool AuthenticationManager::AcceptFacebookLogin(const FacebookLoginResult& result) {
  // Both tests are needed: a player who was already logged in and cancels a new login is still
  // logged in, but has accepted nothing.
  if (IsFacebookLoggedIn() && !result.cancelled) {
    facebookAuthManager.GetFriends();
    return true;
  }
  Log::Info("FB {}", result.error);
  if (!result.cancelled) Dialogs::ShowNoInternet({});
  return false;
}

void AuthenticationManager::ConnectFacebook() {
  // The local reset that follows keeps only what the backend has.
  CustomDataManager::Instance()->SyncPendingData();
  facebookAuthManager.LoginFB(BoundTo(*this, [this](const FacebookLoginResult& result) {
    if (!AcceptFacebookLogin(result)) return;
    OfflineGSManager::Instance()->FBLogin(Service<IFacebook>().AccessToken(), [](const std::string& error) {
      // Listeners may ask for the same restart; the sign-in's serial lets only the first through.
      if (error.empty()) RestartAfterSignIn();
    });
  }));
}

}  // namespace Quindle
