// The backend's copy of each player's save store: player_data(user_id, key, value), all texts.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddPlayerData(Catalogue& catalogue);

// Key to text, in the order of first upload; an empty object for a player without data.
Json PlayerDataOf(Database& db, const std::string& userId);
// The text under one key; null when there is none.
Json PlayerValueOf(Database& db, const std::string& userId, std::string_view key);

}  // namespace Quindle::Backend
