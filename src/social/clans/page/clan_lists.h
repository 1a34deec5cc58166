// The two tabs on which a player without a clan finds one, and their row, which opens the clan's info popup.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "social/clans/clan_info.h"

namespace Quindle {

// The recommended clans, fetched once and again on demand.
class ClanListPanel : public Component {
 public:
  void UpdatePanel();
  void RefreshDelegate();

  void OnEnable() override { UpdatePanel(); }

 private:
  friend ClanListPanel& AddClanListPanel(Node& root);

  Ref<Node> listContents;
  Ref<Node> emptyObj;
  std::optional<std::vector<ClanInfo>> m_clanList;
  bool m_searchCallInQueue = false;
};

class SearchClanPanel : public Component {
 public:
  void SearchBtnDelegate();
  void ClearNameBtnDelegate();
  // Empties the tab.
  void UpdatePanel();

 private:
  friend SearchClanPanel& AddSearchClanPanel(Node& root);

  void BeginQuery(std::string text);
  void ShowResult(const std::optional<std::vector<ClanInfo>>& clans);

  Ref<InputField> clanNameInputField;
  Ref<Node> searchIcon;
  Ref<Node> nothingFoundObj;
  Ref<Text> statusTxt;
  Ref<Node> listContents;
  std::string m_lastSearchText;
  // Only the latest query's answer is shown.
  int m_query = 0;
};

class ClanListItemPanel : public Component {
 public:
  void FillDetail(const ClanInfo& info);
  void JoinBtnDelegate();

 private:
  friend void ClanListItemLayout(Node& row);

  Ref<Image> badgeImg;
  Ref<Text> clanNameTxt;
  Ref<Text> membersCountTxt;
  ClanInfo m_clanInfo;
};

ClanListPanel& AddClanListPanel(Node& root);
SearchClanPanel& AddSearchClanPanel(Node& root);
void ClanListItemLayout(Node& row);

}  // namespace Quindle
