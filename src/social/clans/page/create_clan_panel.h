// The clan page's tab for founding a clan. The coins are spent when the backend confirms.
#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace Quindle {

class ClanSettingsForm;

class CreateClanPanel : public Component {
 public:
  // An unknown name changes nothing.
  void SetClanBadge(const std::string& name);
  void BrowseClanBadgeBtnDelegate();
  void CreateBtnDelegate();

  void OnStart() override;

 private:
  friend void CreateClanLayout(Node& root);

  Ref<InputField> clanNameInputField;
  Ref<Image> clanBadge;
  Ref<ClanSettingsForm> settings;
  Ref<Text> createBtnTxt;
  std::string m_badgeName;
};

void CreateClanLayout(Node& root);

}  // namespace Quindle
