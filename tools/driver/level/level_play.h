// Getting into a level and playing it, through the real pointer: for the driver's steps and commands, and for tests.
#pragma once

#include <cstdint>

#include "driver/harness.h"
#include "match/grid/coord.h"

namespace Quindle {

class LevelManager;

// A board that took no input, and did not end, for two game minutes.
struct Hang : Failure {
  using Failure::Failure;
};

// Throws when no level is loaded.
LevelManager& CurrentLevel();
// Won, lost or given up.
bool IsLevelOver();
Vec2 CellPixels(Coord cell);
// The level's goals, which home's Play opens, are on top.
bool IsGoalsPopupOpen();

// From the start-up or the meta screens, through the goals popup, until the board takes input.
void EnterLevel(Harness& game);
// Loads the player's level in place of everything else, with no cover and no popups; until the board takes input.
void JumpIntoLevel(Harness& game);
// Follows the tutorial, if there is one, until the board takes any move or the level is over.
void Settle(Harness& game);
// The bot plays until the level is over, or for so many moves.
void PlayLevel(Harness& game, std::uint64_t seed, int moves = -1);

}  // namespace Quindle
