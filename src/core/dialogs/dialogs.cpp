/*
 * Turns typed requests into the positional data that the popups read by index, and registers each
 * shared popup with its layout and the scenes it belongs to. The position of a value is the
 * contract between the two sides: InitData reads the same index that is filled here, so a
 * reordering has to be made in both places.
 */
#include "core/dialogs/dialogs.h"

#include "core/dialogs/dialog_layouts.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"

namespace Quindle::Dialogs {

namespace {

using enum eGamePopups;

void Open(eGamePopups kind, PopupData data, Placement placement) {
  OpenPopup(kind, std::move(data), placement.onTopFtue, placement.forceOpen);
}

}  // namespace

void ShowMessage(Message message, Placement placement) {
  PopupData data{message.titleId, message.messageId, message.buttonId, message.action};
  // Slot [4] has two uses: a bool marks the message as mandatory, a text is its argument. The else
  // keeps it to one of them, so a mandatory message drops any argument.
  if (message.mandatory) {
    data.Add(true);
  } else if (message.argument) {
    data.Add(*message.argument);
  }
  Open(ONE_ACTION_POPUP, std::move(data), placement);
}

void ShowPictureMessage(PictureMessage message, Placement placement) {
  PopupData data{message.titleId,    message.messageId, message.buttonId, message.picture,
                 message.nativeSize, message.action,    message.onClose};
  // Added last, as slot [7]. Without an argument the slot is absent, and ShowTexts leaves the
  // message unformatted.
  if (message.argument) data.Add(*message.argument);
  Open(ONE_ACTION_IMAGE_POPUP, std::move(data), placement);
}

void Confirm(Question question, Placement placement) {
  Open(CONFIRMATION_POPUP,
       {question.onConfirm, question.title, question.info, question.confirmLabel, question.cancelLabel}, placement);
}

void ShowAppUpdate(std::string releaseNotes, bool mandatory) { Open(APP_UPDATE, {releaseNotes, mandatory}, FORCED); }

void ShowNoInternet(Placement placement) { Open(NO_INTERNET_POPUP, {}, placement); }

void Register() {
  using enum PopupScenes;
  RegisterPopup(ONE_ACTION_POPUP, OneActionButtonLayout, All,
                [] { return PopupData{"", "strLoadingHintLives", "", nullptr}; });
  RegisterPopup(ONE_ACTION_IMAGE_POPUP, OneButtonImageLayout, All, [] {
    return PopupData{"", "strLoadingHintStars", "strContinue", Sprite::Named("kit/star_big"), false, nullptr, nullptr};
  });
  RegisterPopup(CONFIRMATION_POPUP, ConfirmationLayout, All, [] {
    // The texts are looked up when the lambda is called, not at registration, so they come out in
    // the language current at that moment.
    return PopupData{nullptr, Localized("strQuitGameTitle"), Localized("strQuitGameQuestion"), Localized("strYes"),
                     Localized("strNo")};
  });
  // In a level the back key opens the pause menu instead.
  RegisterPopup(QUIT_CONFIRMATION, QuitConfirmationLayout, Splash | Meta);
  RegisterPopup(NO_INTERNET_POPUP, NoInternetLayout, All);
  RegisterPopup(INDEFINITE_LOADING_POPUP, IndefiniteLoadingLayout, All);
  RegisterPopup(RATE_APP, RateAppLayout, Meta);
  RegisterPopup(APP_UPDATE, AppUpdateLayout, Meta,
                [] { return PopupData{"New levels, a new chest and happier pets.", false}; });
  RegisterPopup(PLAYER_NAME, GetUserNameLayout, Meta);
  RegisterPopup(CORE_LOOP_POPUP, CoreLoopLayout, Meta);
  RegisterPopup(LANG_POPUP, LangLayout, Meta);
}

}  // namespace Quindle::Dialogs
