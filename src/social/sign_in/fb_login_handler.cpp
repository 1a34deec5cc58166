/*
 * Runs the Facebook reward panel. Showing it fills in the coin amount and enables the button; a
 * click goes past the internet check to the shared Facebook manager, and only an accepted answer
 * loads the splash scene.
 */
#include "social/sign_in/fb_login_handler.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/rewards_data.h"
#include "core/dialogs/dialogs.h"
#include "core/texts/text_quindle.h"
#include "core/transition/scene_names.h"
#include "core/util/utility.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {

void FbLoginHandler::OnShow() {
  rewardText->LoadFormattedString({LoadedGameConfigurations::Instance().RewardConfig()->FbLoginRewardCoins});
  fbBttn->SetInteractable(true);
  GetNode().Get<Animator>()->SetTrigger("Show");
}

void FbLoginHandler::OnHide() {
  // Disabled before the shrinking starts, so a tap during it begins no log-in.
  fbBttn->SetInteractable(false);
  GetNode().Get<Animator>()->SetTrigger("Hide");
}

void FbLoginHandler::OnFBLogin() {
  if (!Utility::CheckInternet()) return Dialogs::ShowNoInternet();
  AuthenticationManager::Instance()->facebookAuthManager.LoginFB(AuthCallback);
}

// Static, so an answer needs nothing of the panel itself.
void FbLoginHandler::AuthCallback(const FacebookLoginResult& result) {
  if (AuthenticationManager::Instance()->AcceptFacebookLogin(result)) Scenes::Load(SceneNames::SPLASH);
}

}  // namespace Quindle
