// Changing the player: what the device holds about the current one is dropped before start-up runs again.
#pragma once

#include "platform/scene/routine.h"

namespace Quindle {

// Resets every holder of the player's state and empties the save store, but for its identity keys. It signs out of
// nothing and loads no scene.
void ResetLocalPlayerData();

// After a sign-in from the meta scene, and for listeners of `OnUserConnectedToGS` there: resets the player and loads
// "splash", once for each sign-in however often it is called. Progress that has no cloud copy is left in the save
// store, for the reconciliation to upload or to ask about.
void RestartAfterSignIn();

// For a logout and a deleted profile: signs out of the providers, resets the player and leaves the backend account.
void SignOutAndReset();
// Loads "splash" as soon as the backend client has let go of the account.
Routine LoadSplashOnceSignedOut();

}  // namespace Quindle
