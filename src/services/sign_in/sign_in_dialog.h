// The local provider's dialog, a system dialog above the game. The back key or the close button answer with an empty
// login.
#pragma once

#include "platform/scene/singleton.h"
#include "services/sign_in/local_provider.h"
#include "services/system_dialog.h"

namespace Quindle {

class Button;
class InputField;
class Text;
struct BackendResponse;

class SignInDialog final : public Singleton<SignInDialog, SystemDialog> {
 public:
  SignInDialog(SignInProvider provider, std::function<void(const ProviderLogin&)> callback);

  void Submit();
  void Cancel() { Decline(); }
  void Refresh();

  void OnCreate() override;

  Ref<InputField> nameField;
  Ref<InputField> passphraseField;
  // Why the backend refused the last attempt.
  Ref<Text> refusal;
  Ref<Button> signInButton;

 private:
  bool CanSubmit() const;
  void OnAnswer(const BackendResponse& response);
  void Finish(ProviderLogin login);

  SignInProvider m_provider;
  // What the dialog answers: empty until the backend has spoken.
  ProviderLogin m_login;
  bool m_waiting = false;
};

void LayOutSignInDialog(SignInDialog& dialog, SignInProvider provider);

}  // namespace Quindle
