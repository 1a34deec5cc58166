/*
 * Turns the backend's JSON into plain records of a clan and its members. The clan's constructor
 * reads its own fields first, then builds the members from the ranking rows, and last marks who is
 * online from a separate list of presences. The owner's id must be read before the members, since
 * each is compared with it.
 */
#include "social/clans/clan_info.h"

#include <unordered_map>
#include <vector>

#include "core/account/answer_rows.h"
#include "platform/data/json.h"
#include "platform/outside/clan_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

// The stars given to the chest win over the lifetime total, which is read only as the fallback: a
// row with starsContribution 21 and totalStars 900 gives 21.
ClanMemberInfo::ClanMemberInfo(const Json& data)
    : m_rank(data["rank"].AsInt()),
      m_id(data["userId"].AsString()),
      m_name(data["userName"].AsString()),
      m_level(data["currentLevel"].AsInt(1)),
      m_totalStars(data["starsContribution"].AsInt64(data["totalStars"].AsInt64())),
      m_weeklyHelp(data["weeklyHelp"].AsInt()) {
  // A time that does not parse leaves the duration at 0.
  if (const auto when = DateTime::ParseExact(data["when"].AsString(), ClanRules::ACTIVITY_PATTERN))
    m_lastActivityDuration = (WallClock::UtcNow() - *when).TotalSeconds();
}

ClanInfo::ClanInfo(const Json& teamData)
    : m_clanId(teamData["teamId"].AsString()),
      m_clanName(teamData["teamName"].AsString()),
      m_clanBadge(teamData["clanBadge"].AsString()),
      m_clanDesc(teamData["clanDesc"].AsString()),
      m_clanType(ParseEnum<eClanType>(teamData["clanType"].AsString()).value_or(eClanType::Open)),
      m_requiredLevel(teamData["requiredLevel"].AsInt()),
      m_memberCount(teamData["memberCount"].AsInt()),
      m_score(teamData["score"].AsInt()),
      m_ownerId(teamData["owner"]["id"].AsString()),
      m_lastAskLivesTime(DateTime::FromTicks(teamData["askLivesTicks"].AsInt64())),
      m_weeklyHelp(teamData["weeklyHelp"].AsInt()) {
  // A clan holds no more members than that; a record of more is not one that the game can show.
  for (const Json& record : FirstRows(teamData["lbdata"], ClanRules::MAX_MEMBER_COUNT, "members of a clan")) {
    ClanMemberInfo& member = m_members.emplace_back(record);
    member.SetIsOwner(member.ID() == m_ownerId);
  }
  if (m_members.empty()) return;
  // One id may stand in several rows, so each id maps to all its rows. The pointers hold because
  // m_members no longer grows.
  std::unordered_map<std::string, std::vector<ClanMemberInfo*>> unseen;
  for (ClanMemberInfo& member : m_members) unseen[member.ID()].push_back(&member);
  // The first presence of each member holds, however long the list of them.
  for (const Json& presence : teamData["members"].Items()) {
    const auto members = unseen.find(presence["id"].AsString());
    if (members == unseen.end()) continue;
    for (ClanMemberInfo* member : members->second) member->SetIsOnline(presence["online"].AsBool());
    // Erasing the id makes a later presence of the same member find nothing.
    unseen.erase(members);
    if (unseen.empty()) break;
  }
}

}  // namespace Quindle
