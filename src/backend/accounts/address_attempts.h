// What one network address may try, whatever the names or devices it gives: enough for a household or an internet
// café behind one router, too little to guess passphrases or fill the database.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/catalogue.h"

namespace Quindle::Backend {

// The numbers are stored.
enum class AddressAttempt { NewIdentity = 0, FailedLogin = 1, NewGuest = 2 };

void AddAddressAttempts(Catalogue& catalogue);

// Refuses with {"address": "TOO_MANY"} once the sender's address has made as many such attempts as their spell allows.
void RequireAddressAllowance(Request& request, AddressAttempt attempt);
void NoteAddressAttempt(Request& request, AddressAttempt attempt);
// The milliseconds since the sender's address last made such an attempt; none when it made none in its spell.
std::optional<std::int64_t> SinceAddressAttempt(Request& request, AddressAttempt attempt);

}  // namespace Quindle::Backend
