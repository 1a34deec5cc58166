// The rankings of players (world, country, friends) by the stars that they report, and of clans by their score.
#pragma once

namespace Quindle::Backend {

class Catalogue;

void AddLeaderboards(Catalogue& catalogue);

}  // namespace Quindle::Backend
