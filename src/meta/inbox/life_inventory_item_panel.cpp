/*
 * Shows the sender of one gifted life and, when claimed, turns the gift into a life and has the
 * page and the shell update their counts.
 */
#include "meta/inbox/life_inventory_item_panel.h"

#include "core/shell/shell_roles.h"
#include "meta/inbox/inbox_popup.h"

namespace Quindle {

void LifeInventoryItemPanel::FillDetail(const LivesInvertoryItemInfo& info, InboxPopup& inboxPopup) {
  m_livesInvertoryItemInfo = info;
  m_inboxPopup = inboxPopup;
  senderName->SetLiteral(info.SenderName);
}

void LifeInventoryItemPanel::GetBtnDelegate() {
  // Disabled first, so that a second tap can't claim the same gift again.
  btnGet->SetInteractable(false);
  LivesManager::Init().AddSingleLife();
  LivesManager::Init().DeleteInventoryItem(m_livesInvertoryItemInfo.ID);
  // This can destroy the row that is running this method, so nothing after it touches the row's
  // members.
  m_inboxPopup->UpdateLivesPanel();
  Role<IMetaShell>::Get()->UpdateInboxLivesIndicator();
}

}  // namespace Quindle
