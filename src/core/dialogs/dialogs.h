// The dialogs that many screens share, as typed requests.
//
//   Dialogs::ShowMessage({.titleId = "strFailed", .messageId = "strIapFailed", .buttonId = "strOkay"});
//
// A dialog can outlive its caller: wrap an action that uses an object in BoundTo.
#pragma once

#include <optional>
#include <string>

#include "core/popups/popup_data.h"
#include "platform/render/sprite.h"

namespace Quindle::Dialogs {

struct Placement {
  bool onTopFtue = false;
  bool forceOpen = false;
};
inline constexpr Placement FORCED{.forceOpen = true};

// ONE_ACTION_POPUP. An empty id keeps the template's text.
struct Message {
  std::string titleId{};
  std::string messageId{};
  std::string buttonId{};
  // Without one the button closes the dialog; with one, closing is up to the action.
  Action action{};
  // The message's {0}. A mandatory message has none.
  std::optional<std::string> argument{};
  // Only the button can end it.
  bool mandatory = false;
};
void ShowMessage(Message message, Placement placement = {});

// ONE_ACTION_IMAGE_POPUP. The button closes the dialog, then runs `action`; the cross and the back key run `onClose`.
struct PictureMessage {
  std::string titleId{};
  std::string messageId{};
  std::string buttonId{};
  Sprite picture{};
  bool nativeSize = false;
  Action action{};
  Action onClose{};
  std::optional<std::string> argument{};
};
void ShowPictureMessage(PictureMessage message, Placement placement = {});

// CONFIRMATION_POPUP. These are texts in the current language, not ids.
struct Question {
  Action onConfirm{};
  std::string title{};
  std::string info{};
  std::string confirmLabel{};
  std::string cancelLabel{};
};
void Confirm(Question question, Placement placement = {});

void ShowAppUpdate(std::string releaseNotes, bool mandatory);
void ShowNoInternet(Placement placement = FORCED);

// Adds these, and the other shared popups, to the popup registry.
void Register();

}  // namespace Quindle::Dialogs
