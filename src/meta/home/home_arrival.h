// What the player is shown on coming home, at launch or from a level. The popups are requested in a fixed order, and
// the popup manager shows them one after another.
#pragma once

namespace Quindle {

class HomeScreen;

// Once for each home page. It uses up the level's results in the hand-over.
void OnComingToHomeScreen(HomeScreen& home);

// Once a week, a player who has run out of lives but hoards boosters gets infinite lives.
void CheckForWeeklyInfiniteLivesReward();
bool CanShowRateApp();

}  // namespace Quindle
