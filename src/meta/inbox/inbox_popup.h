// The inbox page (no popup, despite its name): gifted lives, news and the daily quests, a tab each. It is built at its
// first showing.
#pragma once

#include <map>
#include <string>

#include "core/shell/base_screen.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class NewsItemPanel;

class InboxPopup : public Singleton<InboxPopup, BaseScreen> {
 public:
  InboxPopup() : Singleton(eGameScreens::INVENTORY) {}

  // What waits on all three tabs together, whether or not the page has been shown.
  static int WaitingCount();

  // The three tabs' badges.
  void UpdateIndicators();
  void UpdateLivesIndicator();
  void UpdateNewsIndicator();
  // The finished quests whose reward waits.
  void UpdateQuestIndicator();
  void UpdateLivesPanel();
  void UpdateNewsPanel();
  void ToggleLivesDelegate(bool isOn);
  void ToggleNewsDelegate(bool isOn);
  void GetFreeLivesDelegate();

  void OnScreenSelected() override {}
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override { OnInitOrScreenSelect(); }

 private:
  friend void InboxLayout(Node& root);

  void OnInitOrScreenSelect();

  Ref<Node> basePanel;
  Ref<Node> noInternetPanel;
  Ref<Node> livesListContents;
  Ref<Node> newsListContents;
  Ref<Node> lifeCountIndicator;
  Ref<Node> newsCountIndicator;
  Ref<Node> questCountIndicator;
  Ref<Node> joinClanGetFreeLivesObj;
  Ref<Node> noNewsText;
  Ref<Node> noLivesText;
  Ref<Node> freeLivesBttn;
  std::map<std::string, Ref<Node>> m_livesItemTransList;
  std::map<std::string, Ref<NewsItemPanel>> m_newsItemTransList;
};

void InboxLayout(Node& root);

}  // namespace Quindle
