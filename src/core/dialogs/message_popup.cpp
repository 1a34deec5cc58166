/*
 * Fills the title, message and button label from the data, then formats the argument into the
 * message.
 */
#include "core/dialogs/message_popup.h"

#include "core/texts/text_quindle.h"

namespace Quindle {

void MessagePopup::ShowTexts(int argumentIndex) {
  int index = 0;
  // The array's order is the slot order: title 0, message 1, button 2.
  for (const auto& text : {titleText, messageText, buttonText}) {
    if (auto id = additionalData.GetOr<std::string>(index++); !id.empty()) text->SetStringId(std::move(id));
  }
  // A bool in this slot is a flag for the dialog, so neither branch prints it.
  if (const int* number = additionalData.Find<int>(argumentIndex)) {
    messageText->LoadFormattedString({*number});
  } else if (additionalData.Has(argumentIndex) && !additionalData.Find<bool>(argumentIndex)) {
    messageText->LoadFormattedString({additionalData.Get<std::string>(argumentIndex)});
  }
}

}  // namespace Quindle
