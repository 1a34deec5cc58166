// The bottom bar's clan page. It keeps nothing of the clan itself: each showing asks the clan service, and shows the
// locked, offline, no-clan or in-clan view. There is no instance before its first showing.
#pragma once

#include "core/shell/base_screen.h"
#include "platform/scene/singleton.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Quindle {

class ClanChatPanel;
class ClanListPanel;
class MyClanPanel;
class SearchClanPanel;

class ClanScreen : public Singleton<ClanScreen, BaseScreen> {
 public:
  ClanScreen() : Singleton(eGameScreens::CLAN) {}

  void OnScreenSelected() override;
  // Shows the view that fits what the clan service holds.
  void EnableClanPanel(bool activateFirstPanel);
  // After the player has left the clan, or was removed.
  void DisableClanPanel();
  void ToggleDelegate(bool isOn);

  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override { OnScreenSelected(); }

  Ref<ClanChatPanel> chatPanel;

 private:
  friend void ClanScreenLayout(Node& root);

  void ShowOnly(const Node& view);

  Ref<Node> noClanPanel;
  Ref<Node> inClanPanel;
  Ref<Node> lockPanel;
  Ref<Node> noInternetPanel;
  Ref<Node> loadingObj;
  Ref<Text> unlockClanTxt;
  Ref<Text> bonusTxt;
  Ref<Toggle> clanListToggle;
  Ref<Toggle> chatToggle;
  Ref<ClanListPanel> clanListPanel;
  Ref<MyClanPanel> myClanPanel;
  Ref<SearchClanPanel> searchClanPanel;
};

void ClanScreenLayout(Node& root);

}  // namespace Quindle
