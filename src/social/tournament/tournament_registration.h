// Adds the star tournament's popups to the launch, and has it forget a player who leaves.
#pragma once

namespace Quindle {

void RegisterStarTournament();

}  // namespace Quindle
