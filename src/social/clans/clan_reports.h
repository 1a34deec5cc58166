// What the clan screens tell the rest of the game.
#pragma once

#include <string>

#include "platform/outside/analytics.h"

namespace Quindle {

class ClanInfo;

// The clan's name, type and size; `memberChange` corrects the size.
AnalyticsParameters TeamParameters(const ClanInfo& clan, int memberChange = 0);
void LogClanEvent(const std::string& name, AnalyticsParameters team, const AnalyticsParameters& more = {});

// The count on the bottom bar's clan tab.
int ClanBadgeCount();
// Does nothing outside the meta scene.
void RefreshClanBadge();

// At each entry into the meta scene: loads the clan and its chat, for the badge and the player's analytics properties.
void LoadClanInBackground();

}  // namespace Quindle
