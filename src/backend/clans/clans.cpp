/*
 * Founds, edits, searches, joins and leaves clans on behalf of the requesting player. A handler
 * first runs the `Require...` checks, which refuse the request, and then writes through
 * `AddMember`, `Admit`, `RemoveMember` or `Depart`. Those writes touch `clans` and `clan_members`;
 * triggers in the store carry them over to `clan_standings`, from which the searches and summaries
 * here read member counts and scores. Joining a closed clan takes two requests: an application
 * posted to the clan's chat, then the leader's acceptance, which repeats the checks.
 */
#include "backend/clans/clans.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "backend/accounts/accounts.h"
#include "backend/accounts/player_data.h"
#include "backend/accounts/progress.h"
#include "backend/clans/clan_store.h"
#include "backend/clans/team_chat.h"
#include "backend/storage/secrets.h"
#include "platform/data/numbers.h"
#include "platform/data/strings.h"
#include "platform/outside/clan_protocol.h"

namespace Quindle::Backend {
namespace {

using namespace ClanMessageConstants;

constexpr int MAX_SEARCH_RESULTS = 30;

// What founding and editing a clan have in common. Name and badge are not among them: they are
// read at the founding only, so an edit leaves them as they are.
struct Settings {
  std::string description;
  std::string type;
  std::int64_t requiredLevel;
};

// The range of the level is only a coarse bound; `RequireReachable` then holds it against the
// leader's own level, so callers need both.
Settings ReadSettings(const Request& request) {
  Settings settings{request.Text("clanDesc", ClanRules::MAX_DESCRIPTION_LENGTH), request.Text("clanType"),
                    request.Integer("requiredLevel", 0, 1'000'000)};
  if (settings.type != "Open" && settings.type != "Close") Refuse("clanType", "INVALID");
  return settings;
}

// The level comes from the player's cloud save. A missing or unreadable one counts as 1, and so
// does a saved 0 or -5; one beyond the campaign counts as its highest level. The clan roster
// bounds levels the same way.
int LevelOf(Request& request, const std::string& userId) {
  const int saved = ParseInt(PlayerValueOf(request.db, userId, "CurrentMatchThreeLevel").AsString()).value_or(1);
  return std::clamp(saved, 1, request.campaign.HighestLevel());
}

// For a name that follows a marker: without this sign it cannot spell another one.
std::string HarmlessNameOf(Database& db, const std::string& userId) {
  return ReplaceAll(DisplayNameOf(db, userId), "¤", "?");
}

// `clan_members` has the player as its primary key, so a second membership would fail at the
// insert. This turns that case into an answer the game can read.
void RequireNoClan(Database& db, const std::string& userId) {
  if (!ClanOf(db, userId).empty()) Refuse("clanId", "ALREADY_IN_A_CLAN");
}

// Clans open at a level of their own, whatever a clan requires.
void RequireLevel(Request& request, const std::string& userId, std::int64_t requiredLevel) {
  if (LevelOf(request, userId) < std::max<std::int64_t>(requiredLevel, ClanRules::CLAN_UNLOCK_LEVEL))
    Refuse("clanId", "LEVEL_TOO_LOW");
}

// `clan` is a record from `ClanSummary`. The player is passed apart from the request, because on
// an acceptance the sender is the leader and the one to be checked is the applicant.
void RequireAdmissible(Request& request, const Json& clan, const std::string& userId) {
  RequireNoClan(request.db, userId);
  if (clan["memberCount"].AsInt() >= ClanRules::MAX_MEMBER_COUNT) Refuse("clanId", "FULL");
  RequireLevel(request, userId, clan["requiredLevel"].AsInt64());
}

// A leader may ask for no higher level than their own, but may keep one that a former leader set.
void RequireReachable(Request& request, const Settings& settings, std::int64_t kept = 0) {
  // With a leader at level 40 and a kept requirement of 60, 60 still passes and 61 is refused.
  // With nothing kept, 41 is already refused.
  if (settings.requiredLevel > std::max<std::int64_t>(LevelOf(request, request.userId), kept))
    Refuse("requiredLevel", "INVALID");
}

// The clan's row must exist by now: the membership refers to it, and the insert's trigger updates
// the standing that the clan's own insert made.
void AddMember(Database& db, const std::string& clanId, const std::string& userId) {
  db.Execute("INSERT INTO clan_members VALUES (?, ?)", {userId, clanId});
  WithdrawApplications(db, userId);
}

// Founding a clan calls `AddMember` directly instead, so it posts no message about joining.
void Admit(Request& request, const std::string& clanId, const std::string& userId) {
  AddMember(request.db, clanId, userId);
  PostToClan(request, clanId, userId, JOINED_CLAN);
}

// Leaves the clan itself alone, even when it is now empty or without its leader. `Depart` settles
// both; a kick cannot cause either, since the leader stays.
void RemoveMember(Database& db, const std::string& userId) {
  db.Execute("DELETE FROM clan_members WHERE user_id = ?", {userId});
  WithdrawLifeRequests(db, userId);
}

// A player without a clan gets an answer with no "result". `CreateClan` and `JoinClan` end with
// this after their writes, so their answer shows the new membership.
Json GetMyClan(Request& request) {
  Json answer = Json::Object({{"playerId", request.userId}});
  if (const std::string clanId = ClanOf(request.db, request.userId); !clanId.empty())
    answer.Set("result", ClanDetail(request, clanId).Set("askLivesTicks", LastLifeRequest(request).Ticks()));
  return answer;
}

Json GetClanDetail(Request& request) { return Json::Object({{"result", ClanDetail(request, request.Text("clanId"))}}); }

Json CreateClan(Request& request) {
  const std::string name = request.Name("clanName", ClanRules::MAX_NAME_LENGTH);
  if (Utf8Length(name) < ClanRules::MIN_NAME_LENGTH) Refuse("clanName", "INVALID");
  const Settings settings = ReadSettings(request);
  RequireNoClan(request.db, request.userId);
  RequireLevel(request, request.userId, 0);
  RequireReachable(request, settings);

  const std::string clanId = NewId();
  // The owner and the clan's country are taken from the founder's account row, not from the
  // request.
  request.db.Execute("INSERT INTO clans SELECT ?, ?, ?, ?, ?, ?, ?, id, country FROM accounts WHERE id = ?",
                     {clanId, name, ToLower(name), request.NonEmptyText("clanBadge", 32), settings.description,
                      settings.type, settings.requiredLevel, request.userId});
  AddMember(request.db, clanId, request.userId);
  return GetMyClan(request);
}

Json EditClan(Request& request) {
  const std::string clanId = RequireLeader(request);
  const Settings settings = ReadSettings(request);
  // The present requirement is passed as the kept one, so that a leader below it can still change
  // the description or type.
  RequireReachable(request, settings,
                   request.db.Value("SELECT required_level FROM clans WHERE id = ?", {clanId}).AsInt64());
  request.db.Execute("UPDATE clans SET description = ?, type = ?, required_level = ? WHERE id = ?",
                     {settings.description, settings.type, settings.requiredLevel, clanId});
  return {};
}

// Without a name, the clans that would take the player come first, those of the player's country first among them,
// then the others of the player's country, then the rest; the best first in each part. Each part is read from an index
// of its own, and only as far as the list goes: what a search costs grows with the clans that have room but ask for a
// higher level, never with all the clans there are.
constexpr std::array<Sql, 4> RECOMMENDED_PARTS = {
    R"(SELECT clan_id FROM clan_standings WHERE has_room = 1 AND country = ?1 AND required_level <= ?2
       ORDER BY score DESC, name LIMIT ?3)",
    R"(SELECT clan_id FROM clan_standings WHERE has_room = 1 AND country <> ?1 AND required_level <= ?2
       ORDER BY score DESC, name LIMIT ?3)",
    R"(SELECT clan_id FROM (
         SELECT * FROM (SELECT clan_id, score, name FROM clan_standings WHERE has_room = 0 AND country = ?1
                        ORDER BY score DESC, name LIMIT ?3)
         UNION ALL
         SELECT * FROM (SELECT clan_id, score, name FROM clan_standings
                        WHERE has_room = 1 AND country = ?1 AND required_level > ?2 ORDER BY score DESC, name LIMIT ?3))
       ORDER BY score DESC, name LIMIT ?3)",
    R"(SELECT clan_id FROM (
         SELECT * FROM (SELECT clan_id, score, name FROM clan_standings WHERE has_room = 0 AND country <> ?1
                        ORDER BY score DESC, name LIMIT ?3)
         UNION ALL
         SELECT * FROM (SELECT clan_id, score, name FROM clan_standings
                        WHERE has_room = 1 AND country <> ?1 AND required_level > ?2 ORDER BY score DESC, name LIMIT ?3))
       ORDER BY score DESC, name LIMIT ?3)",
};

// The four parts do not overlap, so no clan is listed twice. Each may add only what is still free:
// after 12 clans from the first part, the second is read with a limit of 18.
std::vector<Json> RecommendedClans(Database& db, const std::string& country, int level) {
  std::vector<Json> found;
  for (const Sql part : RECOMMENDED_PARTS) {
    const auto left = MAX_SEARCH_RESULTS - static_cast<int>(found.size());
    if (left == 0) break;
    std::ranges::move(db.Rows(part, {country, level, left}), std::back_inserter(found));
  }
  return found;
}

// By name, an exact one comes first, and then the order of the recommended clans. Every clan's name is read.
std::vector<Json> ClansNamed(Database& db, const std::string& name, const std::string& country, int level) {
  // `instr` gives a position, so any match counts as true, and "%" or "_" in the name stand for
  // themselves. A comparison is 1 or 0, which is why DESC puts the clans that meet it first.
  return db.Rows(R"(
      SELECT clan_id FROM clan_standings WHERE instr(lower_name, ?1)
      ORDER BY lower_name = ?1 DESC, has_room AND required_level <= ?2 DESC, country = ?3 DESC, score DESC, name
      LIMIT ?4)",
                 {name, level, country, MAX_SEARCH_RESULTS});
}

// The name is trimmed and put in lower case to match `lower_name`; one of spaces alone counts as
// no name and gets the recommended clans.
Json SearchClan(Request& request) {
  const std::string name = ToLower(Trim(request.Text("NameFilter")));
  const std::string country = request.Has("Country") ? request.Text("Country") : "";
  const int level = LevelOf(request, request.userId);
  Json result = Json::Array();
  for (const Json& clan :
       name.empty() ? RecommendedClans(request.db, country, level) : ClansNamed(request.db, name, country, level)) {
    result.Push(ClanSummary(request, clan["clan_id"].AsString()));
  }
  return Json::Object({{"result", std::move(result)}});
}

// An open clan admits at once and answers with the clan. A closed one gets an application, and a
// repeated one brings a warning rather than a second message.
Json JoinClan(Request& request) {
  const std::string clanId = request.Text("clanId");
  const Json clan = ClanSummary(request, clanId);
  RequireAdmissible(request, clan, request.userId);
  if (clan["clanType"] == "Open") {
    Admit(request, clanId, request.userId);
    return GetMyClan(request);
  }
  if (HasApplied(request.db, clanId, request.userId)) return Json::Object({{"warning", "ALREADYAPPLIED"}});
  // A player with the id u7 and the name A¤b is posted as u7#A?b.
  PostToClan(request, clanId, request.userId, JOIN_REQUEST,
             request.userId + "#" + HarmlessNameOf(request.db, request.userId));
  return {};
}

Json AcceptJoinClanRequest(Request& request) {
  const std::string clanId = RequireLeader(request);
  const std::string applicant = request.Text("playerID");
  if (!HasApplied(request.db, clanId, applicant)) Refuse("playerID", "HAS_NOT_APPLIED");
  // Checked again, because since applying the player may have joined another clan, or this one may
  // have filled up or raised its level.
  RequireAdmissible(request, ClanSummary(request, clanId), applicant);
  Admit(request, clanId, applicant);
  return {};
}

Json KickClanMember(Request& request) {
  const std::string clanId = RequireLeader(request);
  const std::string member = request.Text("playerID");
  // Leaders cannot kick themselves; they go through `LeaveClan`, which hands the clan on. A player
  // without a clan fails the comparison too, as `clanId` is not empty here.
  if (member == request.userId || ClanOf(request.db, member) != clanId) Refuse("playerID", "INVALID");
  // First, so that it reaches the removed member too.
  PostToClan(request, clanId, member, KICKED_CLAN_MEMBER);
  RemoveMember(request.db, member);
  return {};
}

// Serves both `LeaveClan` and the deletion of an account, where having no clan is normal and so is
// passed over in silence.
void Depart(Request& request) {
  Database& db = request.db;
  const std::string clanId = ClanOf(db, request.userId);
  if (clanId.empty()) return;
  RemoveMember(db, request.userId);

  // Asked after the removal, so that the one leaving cannot be chosen. Row ids follow the order of
  // joining, which makes the lowest the longest member.
  const std::string longestMember =
      db.Value("SELECT user_id FROM clan_members WHERE clan_id = ? ORDER BY rowid LIMIT 1", {clanId}).AsString();
  if (longestMember.empty()) {
    db.Execute("DELETE FROM clans WHERE id = ?", {clanId});
    return;
  }
  PostToClan(request, clanId, request.userId, LEFT_CLAN);
  // The condition on the owner makes this change a row only when the leader has left; otherwise
  // nobody is announced.
  if (db.Execute("UPDATE clans SET owner_id = ? WHERE id = ? AND owner_id = ?",
                 {longestMember, clanId, request.userId}))
    PostToClan(request, clanId, longestMember, ANNOUNCEMENT, HarmlessNameOf(db, longestMember));
}

Json LeaveClan(Request& request) {
  if (ClanOf(request.db, request.userId).empty()) Refuse("clanId", "NOT_A_MEMBER");
  Depart(request);
  return {};
}

}  // namespace

void AddClans(Catalogue& catalogue) {
  AddClanTables(catalogue);
  catalogue.Handle("CreateClan", CreateClan);
  catalogue.Handle("GetMyClan", GetMyClan, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("GetClanDetail", GetClanDetail, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("SearchClan", SearchClan, Access::Player, Effect::ReadsOnly);
  catalogue.Handle("EditClan", EditClan);
  catalogue.Handle("JoinClan", JoinClan);
  catalogue.Handle("AcceptJoinClanRequest", AcceptJoinClanRequest);
  catalogue.Handle("KickClanMember", KickClanMember);
  catalogue.Handle("LeaveClan", LeaveClan);
  // Must run before the account goes: the cascade would remove the membership by itself, but
  // neither pass on the leadership nor delete an emptied clan.
  catalogue.beforeProfileDeletion.push_back(Depart);
}

}  // namespace Quindle::Backend
