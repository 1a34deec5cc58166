// The clan page's members tab, and the member row, which the info popup of any clan shows too.
#pragma once

#include <optional>

#include "social/clans/clan_widgets.h"

namespace Quindle {

class ContextButton;

class MyClanPanel : public Component {
 public:
  // Does nothing without a clan.
  void UpdatePanel();
  void InfoBtnDelegate();
  // Offers the leader to remove that member.
  void OfferKick(const ClanMemberInfo& member, Vec2 position);

  void OnEnable() override { UpdatePanel(); }
  void OnDisable() override;

 private:
  friend MyClanPanel& AddMyClanPanel(Node& root);

  ClanBanner m_banner;
  Ref<Node> listContents;
  Ref<ContextButton> kickBtnOption;
};

class ClanMemberPanel : public Component {
 public:
  // `panel` is none for a row in an info popup, which has no room for the helps.
  static void AddTo(Node& list, const ClanMemberInfo& info, Ref<MyClanPanel> panel);

  void FillDetail(const ClanMemberInfo& info, Ref<MyClanPanel> panel);
  void ItemClickDelegate();

 private:
  std::string MemberTypeText() const;

  Ref<Image> panelBg;
  Ref<Image> medal;
  Ref<Text> rankTxt;
  Ref<Text> nameTxt;
  Ref<Text> memberTypeTxt;
  Ref<Text> helpsTxt;
  Ref<Text> levelTxt;
  Ref<Text> starsTxt;
  Sprite highlighted;
  std::optional<ClanMemberInfo> m_info;
  Ref<MyClanPanel> m_myClanPanel;
};

MyClanPanel& AddMyClanPanel(Node& root);

}  // namespace Quindle
