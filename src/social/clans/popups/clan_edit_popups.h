// The leader's popup for changing a clan, whose name and badge are fixed, and the picker of a new clan's badge.
#pragma once

#include "core/popups/base_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quindle {

class ClanSettingsForm;

// Data: [ClanInfo].
class EditClanInfoPopup : public BasePopup {
 public:
  void InitData() override;
  void SaveBtnDelegate();

 private:
  friend void EditClanInfoLayout(Node& root);

  Ref<Image> clanBadge;
  Ref<Text> clanNameTxt;
  Ref<ClanSettingsForm> settings;
};

// Data: [Choice].
class SelectClanBadgePopup : public BasePopup {
 public:
  using Choice = std::function<void(const std::string& badgeName)>;

  void InitData() override { m_callback = additionalData.GetOr<Choice>(0); }
  void BadgeItemClickDelegate(const std::string& badgeName);

 private:
  Choice m_callback;
};

void EditClanInfoLayout(Node& root);
void SelectClanBadgeLayout(Node& root);

}  // namespace Quindle
