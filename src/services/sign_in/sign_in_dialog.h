// The local provider's dialog, on a kept-alive canvas of its own above the game. It runs on real time and destroys
// itself once it has answered.
#pragma once

#include "platform/scene/singleton.h"
#include "services/sign_in/local_provider.h"

namespace Quindle {

class Button;
class InputField;
struct BackendResponse;

class SignInDialog final : public Singleton<SignInDialog> {
 public:
  SignInDialog(SignInProvider provider, std::function<void(const ProviderLogin&)> callback);

  void Submit();
  void Cancel() { Finish({}); }
  void Refresh();

  void OnCreate() override;

  Ref<InputField> nameField;
  Ref<InputField> passphraseField;
  Ref<Node> wrongPassphrase;
  Ref<Button> signInButton;

 private:
  bool CanSubmit() const;
  void OnAnswer(const BackendResponse& response);
  void Finish(ProviderLogin login);

  SignInProvider m_provider;
  std::function<void(const ProviderLogin&)> m_callback;
  bool m_waiting = false;
};

void LayOutSignInDialog(SignInDialog& dialog, SignInProvider provider);

}  // namespace Quindle
