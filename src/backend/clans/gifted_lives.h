// The lives that clan mates have given a player, and that wait in the inbox until they are claimed.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

void AddGiftedLives(Catalogue& catalogue);

void AddGiftedLife(Database& db, const std::string& recipientId, const std::string& senderName);

}  // namespace Quindle::Backend
