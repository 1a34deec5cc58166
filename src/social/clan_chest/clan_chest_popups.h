// The clan chest's two popups: its progress, for a member, and the invitation, for a player without a clan. The first
// reads the held event and fetches nothing.
#pragma once

#include "core/popups/base_popup.h"
#include "platform/render/sprite.h"
#include "social/clans/clan_info.h"

namespace Quindle {

class CountDownTimer;
class Image;
class RewardTooltipPanel;
class Slider;
class Text;

class ClanChestMemberPanel : public Component {
 public:
  void FillDetail(const ClanMemberInfo& info);

  Ref<Image> panelBg;
  Sprite highlighted;
  Ref<Node> topRankBadge;
  Ref<Text> rankTxt;
  Ref<Text> nameTxt;
  Ref<Text> starsTxt;
};

class ClanChestEventPopup : public BasePopup {
 public:
  void InitData() override;
  void OnPopupOpenComplete() override;
  void UpdateTimer();
  void OpenChestDelegate();
  void ChestIconClick();

  Ref<Image> clanBadge;
  Ref<Text> clanNameTxt;
  Ref<Slider> starsBar;
  Ref<Text> starsCountTxt;
  Ref<CountDownTimer> timer;
  Ref<Node> timerPanel;
  Ref<Node> finishPanel;
  Ref<Node> openChestBtn;
  Ref<Text> statusTxt;
  Ref<Node> listContents;
  Ref<RewardTooltipPanel> rewardTooltip;

 private:
  void ShowBadge();
  void AddMembers();
  void Timeup() { UpdateTimer(); }
};

class JoinClanOpenChestPopup : public BasePopup {
 public:
  void JoinBtnDelegate();
};

void ClanChestMemberLayout(Node& root);
void ClanChestEventLayout(Node& root);
void JoinClanOpenChestLayout(Node& root);

}  // namespace Quindle
