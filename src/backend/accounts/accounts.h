// Accounts and their tokens; account details, push registration and profile deletion. Other topics join on
// accounts(id, display_name, country, last_seen), whose time is in Unix milliseconds.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

constexpr std::size_t MAX_DISPLAY_NAME_LENGTH = 64;

void AddAccounts(Catalogue& catalogue);

// Returns the new account's id.
std::string CreateAccount(Request& request, const std::string& displayName);
// Issues a token, and returns the answer that every way of signing in gives.
Json OpenSession(Request& request, const std::string& userId);
// Empty for a token that the backend has not issued.
std::string AccountOfToken(Database& db, const std::string& token);
void NoteActivity(Request& request);
// Whether `NoteActivity` at that time would change nothing.
bool IsActivityNoted(Database& db, const std::string& userId, DateTime now);

std::string DisplayNameOf(Database& db, const std::string& userId);

}  // namespace Quindle::Backend
