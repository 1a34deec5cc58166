// The popups through which a player looks at a clan, and joins, applies to, switches to or leaves it. What they start
// is finished after they have closed.
#pragma once

#include "core/popups/base_popup.h"
#include "social/clans/clan_widgets.h"

namespace Quindle {

class ClanScreen;

// Data: [ClanInfo], which may be a stub.
class ClanInfoPopup : public BasePopup {
 public:
  void InitData() override;
  void JoinBtnDelegate();
  void ApplyBtnDelegate();

 private:
  friend void ClanInfoLayout(Node& root);

  void ShowDetails();
  void AddMembers();
  // Tells the player why not.
  bool MayEnter() const;

  ClanDetails m_details;
  Ref<Node> joinBtnObj;
  Ref<Node> applyBtnObj;
  Ref<Node> listContents;
  ClanInfo m_clanInfo;
};

// Data: [ClanInfo, Ref<ClanScreen>].
class MyClanInfoPopup : public BasePopup {
 public:
  void InitData() override;
  void LeaveBtnDelegate();
  void EditBtnDelegate();

 private:
  friend void MyClanInfoLayout(Node& root);

  ClanDetails m_details;
  Ref<Node> ownerPanel;
  Ref<Node> otherPlayerPanel;
  ClanInfo m_clanInfo;
  Ref<ClanScreen> m_clanScreenObj;
};

// Data: [confirm action, the player's ClanInfo, the ClanInfo to join].
class SwitchClanPopup : public BasePopup {
 public:
  void InitData() override;
  void YesBtnDelegate();

 private:
  friend void SwitchClanLayout(Node& root);

  Ref<Image> currentClanBadge;
  Ref<Text> currentClanNameTxt;
  Ref<Image> newClanBadge;
  Ref<Text> newClanNameTxt;
  Action m_callback;
};

// An invitation to the clan page.
class JoinClanPopup : public BasePopup {
 public:
  void InitData() override;
  void JoinBtnDelegate();

 private:
  friend void JoinClanLayout(Node& root);

  Ref<Text> bonusTxt;
};

void ClanInfoLayout(Node& root);
void MyClanInfoLayout(Node& root);
void SwitchClanLayout(Node& root);
void JoinClanLayout(Node& root);

}  // namespace Quindle
