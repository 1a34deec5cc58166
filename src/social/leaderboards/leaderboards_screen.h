// The bottom bar's page of rankings: players (of the world and of the country), friends and clans.
#pragma once

#include "core/shell/base_screen.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class ClanLBPanel;
class ContextButton;
class Text;

class LeaderboardsScreen : public Singleton<LeaderboardsScreen, BaseScreen> {
 public:
  LeaderboardsScreen() : Singleton(eGameScreens::LEADERBOARD) {}

  void OnPlayersTab(bool isOn);
  void OnFriendsTab(bool isOn);
  void OnClanTab(bool isOn);
  void OnWorldTab(bool isOn) { worldLBPanel->SetActive(isOn); }
  void OnCountryTab(bool isOn) { countryLBPanel->SetActive(isOn); }

  void OnScreenSelected() override {}
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnStart() override;

  Ref<Node> mainPanel;
  Ref<Node> noInternetPanel;
  Ref<Node> playersTopPanel;
  Ref<Node> friendsTopPanel;
  Ref<Node> playersBottomPanel;
  Ref<Node> friendsBottomPanel;
  Ref<Node> worldLBPanel;
  Ref<Node> countryLBPanel;
  Ref<Node> clansTopPanel;
  Ref<ClanLBPanel> clansBottomPanel;
  Ref<Text> countryTitle;
  // Shared by all rows.
  Ref<ContextButton> viewClanBtnOption;
};

void LeaderboardsScreenLayout(Node& root);

}  // namespace Quindle
