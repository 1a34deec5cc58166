// What a leader chooses both when founding a clan and later: its description, its type and the level that it requires.
#pragma once

#include "platform/kit/place.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "social/clans/clan_info.h"

namespace Quindle {

class ClanSettingsForm : public Component {
 public:
  static constexpr float HEIGHT = 530;

  // Across the parent, `inset` below its top.
  static ClanSettingsForm& Create(Node& parent, float inset);

  // Those of an empty record are a new clan's.
  void Show(const ClanInfo& clan);
  std::string Description() const { return clanDescInputField->GetText(); }
  eClanType ClanType() const { return m_clanType; }
  int RequiredLevel() const { return m_requiredPlayerLevel; }

  void ChangeClanTypeDelegate();
  void IncreaseRequiredLevelDelegate();
  void DecreaseRequiredLevelDelegate();

 private:
  void ShowChoices();

  Ref<InputField> clanDescInputField;
  Ref<Text> clanTypeTxt;
  Ref<Text> requiredLevelTxt;
  int m_requiredPlayerLevel = 0;
  eClanType m_clanType = eClanType::Open;
};

}  // namespace Quindle
