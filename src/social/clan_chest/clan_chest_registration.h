// Offers the clan chest's popups, and ties the held event to the player.
#pragma once

namespace Quindle {

void RegisterClanChest();

}  // namespace Quindle
