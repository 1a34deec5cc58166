/*
 * Offers the stored name for editing, swaps the two continue buttons as the text changes, and
 * saves only a name that is not blank.
 */
#include "core/dialogs/get_user_name_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/player/local_data_manager.h"
#include "platform/data/strings.h"
#include "platform/ui/input_field.h"

namespace Quindle {

void GetUserNamePopup::OnPopupOpenComplete() {
  inputField->SetText(LocalDataManager::Instance().UserData().PlayerName());
  inputField->Focus();
}

void GetUserNamePopup::UserNameChanged(const std::string& value) {
  continueBtn->SetActive(!IsBlank(value));
  continueDisbaledBtn->SetActive(IsBlank(value));
}

void GetUserNamePopup::OnContinue() {
  // The first test stops a second tap or submit from saving and reporting the name again while the
  // popup closes.
  if (closeInitiated || IsBlank(inputField->GetText())) return;
  UserData& player = LocalDataManager::Instance().UserData();
  player.SetPlayerName(inputField->GetText());
  // Read back from the player data, so analytics receives the name as stored.
  CustomAnalyticsEvent::SetUserProperty("player_name", player.PlayerName());
  ClosePopup(false);
}

}  // namespace Quindle
