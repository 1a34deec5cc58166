/*
 * Builds the sign-in popup, stores its fields, refusal note and button in the dialog's Refs, and
 * connects their events to the dialog's methods. Typing runs Refresh; the button or submitting the
 * passphrase runs Submit. OnCreate and Refresh use the Refs, so this has to run before them.
 */
#include "platform/kit/kit.h"
#include "services/sign_in/sign_in_dialog.h"

namespace Quindle {

void LayOutSignInDialog(SignInDialog& dialog, SignInProvider provider) {
  const Kit::PopupParts frame =
      Kit::PopupFrame(dialog.GetNode().AddChild("Dialog"),
                      {.title = "strLocalSignIn", .size = {920, 1260}, .frame = Kit::Grey, .ribbon = Kit::Blue});
  // `y` is a distance down from the top edge, hence the minus: row(130, 150) is placed at {0,
  // -130}, 740 wide and 150 high.
  const auto row = [](float y, float height) {
    return Kit::Place{.at = {0, -y}, .size = {740, height}, .anchor = Kit::Top};
  };

  Kit::Picture(frame.content, "Picture", "account/key", row(130, 150));
  Kit::Heading(frame.content, "Provider", row(250, 76), "strLocalStandIn" + EnumName(provider));
  Kit::Note(frame.content, "Explanation", row(385, 180), "strLocalSignInDesc");
  dialog.nameField = Kit::TextField(frame.content, "nameField", row(560, 116), "strLocalSignInName", 24);
  dialog.passphraseField =
      Kit::TextField(frame.content, "passphraseField", row(700, 116), "strLocalSignInPassphrase", 64);
  dialog.passphraseField->secret = true;
  dialog.refusal =
      Kit::Note(frame.content, "SignInRefusal", row(830, 100), "strLocalSignInWrong", {.color = Kit::Shade(Kit::Red)});
  dialog.signInButton = Kit::Button(frame.content, "signInButton", Kit::Green, {.at = {0, 135}, .anchor = Kit::Bottom},
                                    "strLocalSignInButton");

  dialog.nameField->onValueChanged.Add(dialog, &SignInDialog::Refresh);
  dialog.nameField->onSubmit.Add(dialog, [&dialog] { dialog.passphraseField->Focus(); });
  dialog.passphraseField->onValueChanged.Add(dialog, &SignInDialog::Refresh);
  // This path goes round the button and its disabled state, so Submit checks CanSubmit itself.
  dialog.passphraseField->onSubmit.Add(dialog, &SignInDialog::Submit);
  dialog.signInButton->onClickBuiltIn.Add(dialog, &SignInDialog::Submit);
  frame.close->onClickBuiltIn.Add(dialog, &SignInDialog::Cancel);
}

}  // namespace Quindle
