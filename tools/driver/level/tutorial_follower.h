// A new player's way through both tutorials: it does what the pointer on the screen shows, and knows no script.
#pragma once

#include "driver/harness.h"

namespace Quindle {

// The pet of the in-level tutorial is speaking.
bool LevelTutorialShows();
// Either tutorial waits for the player.
bool TutorialAsks();
// Does the one thing that is asked for now, if any. False when the narration or the name panel's button is out of
// reach, covered by something else.
bool FollowTutorial(Harness& game);

}  // namespace Quindle
