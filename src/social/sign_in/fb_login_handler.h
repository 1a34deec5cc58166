// A small panel that offers a Facebook log-in for a coin reward. It logs in to the provider only, and restarts the game
// on the backend account that it has.
#pragma once

#include "platform/outside/sign_in.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Button;
class TextQuindle;

class FbLoginHandler final : public Singleton<FbLoginHandler> {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Social/FbLoginPanel";

  void OnShow();
  void OnHide();
  void OnFBLogin();

  void OnCreate() override { ClaimInstance(); }

  Ref<Button> fbBttn;
  Ref<TextQuindle> rewardText;

 private:
  static void AuthCallback(const FacebookLoginResult& result);
};

void FbLoginHandlerLayout(Node& root);

}  // namespace Quindle
