// The clans' tables, and what every topic about clans asks of them. Other topics join on
//
//   clans(id, name, badge, description, type, required_level, owner_id, country)
//   clan_members(user_id, clan_id)
//   clan_roster(clan_id, user_id, name, level, stars, last_seen)   a view; level and stars are the cloud save's
//   clan_totals(clan_id, member_count, score)                      the score is the members' stars, kept up to date
//
// A clan goes with its last member, and so do rows whose column says "REFERENCES clans ON DELETE CASCADE".
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddClanTables(Catalogue& catalogue);

// Empty for a player without a clan.
std::string ClanOf(Database& db, const std::string& userId);
// The clan that the attribute names. They refuse with {key: "NOT_A_MEMBER"} and {key: "NOT_THE_LEADER"}.
std::string RequireMember(Request& request, std::string_view key = "clanId");
std::string RequireLeader(Request& request);

// A team record for lists, and one with the members too. Both refuse an unknown clan with {"clanId": "UNKNOWN"}.
Json ClanSummary(Request& request, const std::string& clanId);
Json ClanDetail(Request& request, const std::string& clanId);

// Counts the weeks, which begin on Monday, for the lives that a member has given.
std::int64_t HelpWeek(DateTime utc);

}  // namespace Quindle::Backend
