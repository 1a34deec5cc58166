// Wrong passwords cost a hash each, so they are counted against what they tried to open and against the sender's
// address, and refused before the hash once either has had its fill: right passwords are never counted.
#pragma once

#include <string>

#include "backend/catalogue.h"

namespace Quindle::Backend {

// What a password opens: a provider's identity, by its passphrase, or a game account, by its password.
enum class Guarded { Identity, Account };

void AddWrongPasswords(Catalogue& catalogue);

// Returns when `password` matches `hash`. Refuses with {"DETAILS": "UNRECOGNISED"} when it does not, counting it and
// keeping the count, or at once, without a hash, when `id` has taken as many wrong ones as its spell allows (a locked
// one gives away nothing: right or wrong, the answer is the same); with {"address": "TOO_MANY"} when the address has,
// and with {"server": "BUSY"}, to ask again later, when the address's last wrong one was a moment ago.
void CheckPassword(Request& request, Guarded guarded, const std::string& id, const std::string& password,
                   const std::string& hash);

}  // namespace Quindle::Backend
