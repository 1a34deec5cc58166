// The coins that binding a sign-in provider earns, once for each provider.
#pragma once

namespace Quindle {

class Component;

// Queues a message with a Collect button for every reward that is due. `home` times the coins' flight.
void OfferSignInRewards(Component& home);

}  // namespace Quindle
