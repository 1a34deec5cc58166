// The clans' chats, which keep their latest messages only. Applications and life requests are messages too, and end
// with them.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddTeamChat(Catalogue& catalogue);

// Stores `marker` + `rest` in that player's name and pushes it to the present members. A free text has no marker.
void PostToClan(Request& request, const std::string& clanId, const std::string& senderId, const std::string& marker,
                const std::string& rest = {});

bool HasApplied(Database& db, const std::string& clanId, const std::string& userId);
void WithdrawApplications(Database& db, const std::string& userId);
void WithdrawLifeRequests(Database& db, const std::string& userId);
// Of the sender; the earliest time for one who has never asked.
DateTime LastLifeRequest(Request& request);

}  // namespace Quindle::Backend
