// One gifted life in the inbox: who gave it, and the button that claims it.
#pragma once

#include "economy/lives/lives_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {

class InboxPopup;

class LifeInventoryItemPanel : public Component {
 public:
  void FillDetail(const LivesInvertoryItemInfo& info, InboxPopup& inboxPopup);
  void GetBtnDelegate();

  Ref<Text> senderName;
  Ref<Button> btnGet;

 private:
  LivesInvertoryItemInfo m_livesInvertoryItemInfo;
  Ref<InboxPopup> m_inboxPopup;
};

void LifeInventoryItemLayout(Node& root);

}  // namespace Quindle
