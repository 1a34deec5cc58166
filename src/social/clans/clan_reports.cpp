/*
 * Supplies the clan part of analytics events, the number on the clan tab and the early load of the
 * player's clan. The background load sets the player properties first, then fetches the chat, and
 * redraws the badge once that has arrived.
 */
#include "social/clans/clan_reports.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/shell/shell_roles.h"
#include "economy/lives/lives_manager.h"
#include "social/clans/clan_manager.h"

namespace Quindle {

AnalyticsParameters TeamParameters(const ClanInfo& clan, int memberChange) {
  return {{"team_name", clan.ClanName()},
          {"team_type", EnumName(clan.ClanType())},
          {"team_member_count", clan.MemberCount() + memberChange}};
}

void LogClanEvent(const std::string& name, AnalyticsParameters team, const AnalyticsParameters& more) {
  // `team` is a copy, so the extra parameters go in after its own without touching the caller's
  // list.
  team.insert(team.end(), more.begin(), more.end());
  CustomAnalyticsEvent::LogEvent(name, team);
}

int ClanBadgeCount() {
  ClanManager& clans = ClanManager::Instance();
  if (!clans.MyClan()) return 0;
  // A player who may ask for lives right now counts as one more: 3 notifications show as 4.
  const bool mayAsk = clans.SecondsUntilNextLifeRequest() == 0 &&
                      LivesManager::Init().InventoryLivesCount() < ClanManager::ASK_LIVES_LIMIT;
  return clans.ClanNotificationCount() + (mayAsk ? 1 : 0);
}

void RefreshClanBadge() {
  if (const auto& shell = Role<IMetaShell>::Get()) shell->UpdateClanNotificationIndicator();
}

void LoadClanInBackground() {
  if (!ClanManager::IsUnlocked()) return;
  ClanManager::Instance().LoadMyClanDetail([](bool hasClan) {
    if (!hasClan) return;
    ClanManager& clans = ClanManager::Instance();
    CustomAnalyticsEvent::SetUserProperty("team_name", clans.MyClan()->ClanName());
    CustomAnalyticsEvent::SetUserProperty("member_type", clans.IsLeader() ? "Leader" : "Member");
    clans.GetChatMessages([](bool loaded) {
      if (loaded) RefreshClanBadge();
    });
  });
}

}  // namespace Quindle
