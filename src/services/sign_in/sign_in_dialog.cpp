/*
 * Has the backend check a name and passphrase. Submit sends one request at a time; OnAnswer either
 * finishes with a session or an error, or shows a refusal and leaves the dialog open for another
 * try. Finish must fill m_login before Accept, because the closing callback passes m_login on to
 * the caller. After Cancel it is still empty, which reads as cancelled.
 */
#include "services/sign_in/sign_in_dialog.h"

#include "platform/base/launch.h"
#include "platform/base/main_thread.h"
#include "platform/data/record.h"
#include "platform/data/strings.h"
#include "platform/kit/texts.h"
#include "platform/outside/backend_client.h"
#include "platform/outside/backend_protocol.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Quindle {

void AskForProviderLogin(SignInProvider provider, std::function<void(const ProviderLogin&)> callback) {
  // The default login has neither session nor error, so its Cancelled() is true.
  if (SignInDialog::Instance()) return MainThread::Post([callback = std::move(callback)] { callback({}); });
  Node::Build("LocalSignIn", nullptr,
              [&](Node& root) { LayOutSignInDialog(root.Add<SignInDialog>(provider, std::move(callback)), provider); });
}

SignInDialog::SignInDialog(SignInProvider provider, std::function<void(const ProviderLogin&)> callback)
    : Singleton([this, callback = std::move(callback)](bool) {
        // The login moves into the posted work, which therefore does not need the dialog to exist
        // when it runs.
        MainThread::Post([callback, login = std::move(m_login)] { callback(login); });
      }),
      m_provider(provider) {}

void SignInDialog::OnCreate() {
  TakeOverInstance();
  SystemDialog::OnCreate();
  nameField->Focus();
  Refresh();
}

bool SignInDialog::CanSubmit() const {
  return !m_waiting && !IsBlank(nameField->GetText()) && !IsBlank(passphraseField->GetText());
}

void SignInDialog::Refresh() {
  refusal->GetNode().SetActive(false);
  signInButton->SetInteractable(CanSubmit());
}

void SignInDialog::Submit() {
  if (!CanSubmit()) return;
  m_waiting = true;
  // m_waiting is already true, so this disables the button as well as hiding the last refusal.
  Refresh();
  Service<IBackendClient>().SendEvent(BackendRequests::PROVIDER_LOGIN,
                                      Json::Object({{"provider", ToLower(EnumName(m_provider))},
                                                    {"name", nameField->GetText()},
                                                    {"passphrase", passphraseField->GetText()}}),
                                      BoundTo(*this, [this](const BackendResponse& response) { OnAnswer(response); }));
}

void SignInDialog::OnAnswer(const BackendResponse& response) {
  m_waiting = false;
  if (!response.HasErrors()) return Finish({.session = FromJson<ProviderSession>(response.scriptData)});
  const bool wrong = response.errors["DETAILS"] == "UNRECOGNISED";
  // Limits that pass with time: the player may try again later, without typing it all anew.
  const bool later = response.errors["address"] == "TOO_MANY";
  const bool soon = response.errors["server"] == "BUSY";
  if (!wrong && !later && !soon) return Finish({.error = response.errors.Dump()});
  if (wrong) {
    passphraseField->SetText("");
    passphraseField->Focus();
  }
  Kit::SetLabel(*refusal, wrong ? "strLocalSignInWrong" : later ? "strLocalSignInTooMany" : "strLocalSignInBusy");
  // Shown only now: Refresh, hooked to changes of the fields, hides the refusal, and clearing the
  // passphrase may set it off.
  refusal->GetNode().SetActive(true);
  signInButton->SetInteractable(CanSubmit());
}

void SignInDialog::Finish(ProviderLogin login) {
  m_login = std::move(login);
  Accept();
}

}  // namespace Quindle
