// The star tournament: rounds that repeat every week (content/backend/star_tournament.json), in each of which players
// are put into groups as they first score.
#pragma once

namespace Quindle::Backend {

class Catalogue;

void AddStarTournament(Catalogue& catalogue);

}  // namespace Quindle::Backend
