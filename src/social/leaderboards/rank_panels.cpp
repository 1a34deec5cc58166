/*
 * Fills the leaderboard lists from the rankings held by `LeaderboardDBManager`. A panel listens
 * for replaced lists only while it is enabled, and runs `UpdateLB` on being enabled and on each
 * such event. `UpdateLB` first decides whether the list or a message is in view, then builds rows.
 * Player and friend rows are built only while their list is empty; clan rows are rebuilt each time
 * there are some to show.
 */
#include "social/leaderboards/rank_panels.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/dialogs/dialogs.h"
#include "core/util/utility.h"
#include "platform/base/launch.h"
#include "platform/kit/texts.h"
#include "platform/ui/recycling_list.h"
#include "social/leaderboards/rank_rows.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

LeaderboardDBManager& Rankings() { return *LeaderboardDBManager::Instance(); }

}  // namespace

void RankPanel::OnEnable() {
  if (!LeaderboardDBManager::Instance()) return;
  Rankings().ListsReplaced.Add(*this, &RankPanel::UpdateLB);
  UpdateLB();
}

void RankPanel::OnDisable() {
  // The manager may already be gone when the panel is disabled, and then there is nothing to
  // unsubscribe from.
  if (LeaderboardDBManager::Instance()) Rankings().ListsReplaced.Remove(*this);
}

bool RankPanel::ShowListIf(bool hasRows) {
  rankObj->SetActive(hasRows);
  msgObj->SetActive(!hasRows);
  // An empty list means one of two things: the data is in and holds no rows, or it is still
  // loading.
  if (!hasRows) Kit::SetLabel(*Kit::LabelOf(msgObj), Rankings().DataLoaded() ? "strNoLBMsg" : "strLoading");
  return hasRows;
}

void PlayersRankPanel::Show(const LeaderboardDBManager::Players& rows, const std::optional<LeaderboardUserData>& self) {
  selfRankObj->GetNode().SetActive(!rows.empty() && self);
  // The order matters: `ShowListIf` has to run on each call, even when the list already has rows
  // and nothing is built.
  if (!ShowListIf(!rows.empty()) || verticalScroll->Count() > 0) return;
  verticalScroll->spacing = 20;
  verticalScroll->Show(static_cast<int>(rows.size()), PlayerRowLayout,
                       [rows](Node& row, int index) { row.Get<LBRankPanel>()->updateScrollObject(rows[index]); });
  if (self) selfRankObj->updateScrollObject(*self);
}

void LBWorldPanel::UpdateLB() { Show(Rankings().WorldLbList(), Rankings().SelfWorldRank()); }

void LBCountryPanel::UpdateLB() { Show(Rankings().CountryLbList(), Rankings().SelfCountryRank()); }

void LBFriendsPanel::UpdateLB() {
  const bool offered =
      LoadedGameConfigurations::Instance().MiscellaneousConfigs()->FeatureSwitchConfig.FriendsLBEnabled;
  const bool withGoogle = GoogleAuthManager::IsUserLoggegIn();
  // A Facebook login counts only with the friends permission, even if Google is signed in too;
  // Google decides only without a Facebook login.
  const bool connected =
      FacebookAuthManager::IsLoggedIn() ? Service<IFacebook>().HasPermission("user_friends") : withGoogle;
  // Exactly one of the three is active: not offered gives the notice, offered but not connected
  // gives the connect button, and both give the list.
  comingSoon->SetActive(!offered);
  connectFbPanel->SetActive(offered && !connected);
  rankObj->SetActive(offered && connected);
  if (!rankObj->ActiveSelf() || rankpanelParent->ChildCount() > 0) return;

  // Google comes first here: a player signed in with both providers gets the single Google row,
  // not the friends.
  if (withGoogle) {
    Node::Build("GARankPanel", rankpanelParent, GoogleRowLayout);
    return;
  }
  for (const LeaderboardUserData& row : Rankings().FBLbList())
    Node::Build("LBfbRankPanel", rankpanelParent, FriendRowLayout).Get<LBfbRankPanel>()->UpdateWithData(row);
}

void LBFriendsPanel::ConnectFb() {
  if (!Utility::CheckInternet()) return Dialogs::ShowNoInternet();
  AuthenticationManager::Instance()->ConnectFacebook();
}

void ClanLBPanel::UpdateLB() {
  if (!ShowListIf(!Rankings().ClanLBList().empty())) return;
  // The member is emptied before the new rows go in, and each old row is hidden first so that it
  // is out of view whenever its node goes.
  for (const auto& old : std::exchange(m_panelList, {})) old->GetNode().SetActive(false).Destroy();
  for (const ClanLeaderboardItemInfo& info : Rankings().ClanLBList()) {
    m_panelList.push_back(Node::Build("ClanLBRankPanel", rankpanelParent, ClanRowLayout).Get<ClanLBRankPanel>());
    m_panelList.back()->UpdateWithData(info);
  }
}

void ClanLBPanel::UpdatePanel() {
  for (const auto& row : m_panelList) row->UpdatePanel();
}

}  // namespace Quindle
