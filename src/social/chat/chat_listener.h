// Applies a pushed chat message to the clan service's list, in every scene, and refreshes whatever shows it.
#pragma once

namespace Quindle {

class Json;

void ClanChatMessageListner(const Json& record);
// Redraws the chat where it shows, and the clan badge.
void RefreshChatViews();

}  // namespace Quindle
