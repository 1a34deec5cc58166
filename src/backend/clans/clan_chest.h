// The weekly chest that a clan fills with its members' stars. content/backend/clan_chest.json gives its days, its
// target and its rewards.
#pragma once

namespace Quindle::Backend {

class Catalogue;

void AddClanChest(Catalogue& catalogue);

}  // namespace Quindle::Backend
