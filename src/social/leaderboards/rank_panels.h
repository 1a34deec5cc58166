// The four lists of the leaderboard page. Each brings itself up to date when it is shown, and when the rankings arrive
// while it is in view.
#pragma once

#include <optional>
#include <vector>

#include "social/leaderboards/leaderboard_db_manager.h"

namespace Quindle {

class ClanLBRankPanel;
class LBRankPanel;
class RecyclingList;

class RankPanel : public Component {
 public:
  virtual void UpdateLB() = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The list, and what stands in for it.
  Ref<Node> rankObj;
  Ref<Node> msgObj;
  Ref<Node> rankpanelParent;

 protected:
  // Shows the list, or a message that says why there is none.
  bool ShowListIf(bool hasRows);
};

class PlayersRankPanel : public RankPanel {
 public:
  Ref<RecyclingList> verticalScroll;
  // The player's own row, under the list.
  Ref<LBRankPanel> selfRankObj;

 protected:
  void Show(const LeaderboardDBManager::Players& rows, const std::optional<LeaderboardUserData>& self);
};

class LBWorldPanel : public PlayersRankPanel {
 public:
  void UpdateLB() override;
};

class LBCountryPanel : public PlayersRankPanel {
 public:
  void UpdateLB() override;
};

class LBFriendsPanel : public RankPanel {
 public:
  void UpdateLB() override;
  void ConnectFb();

  Ref<Node> connectFbPanel;
  Ref<Node> comingSoon;
};

class ClanLBPanel : public RankPanel {
 public:
  void UpdateLB() override;
  void UpdatePanel();

 private:
  std::vector<Ref<ClanLBRankPanel>> m_panelList;
};

}  // namespace Quindle
