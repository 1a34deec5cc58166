// Adds the clan popups, and ties the clan service to pushed chat messages, a chat fetched again, the local reset and a
// change of language.
#pragma once

namespace Quindle {

void RegisterClans();

}  // namespace Quindle
