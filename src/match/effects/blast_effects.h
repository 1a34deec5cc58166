// The looks of detonations and pair combinations, as layouts for a node at the centre of the blast. Unless said
// otherwise each is over within a second, and whoever makes it destroys it.
#pragma once

namespace Quindle {

class Node;

namespace Fx {

// Along the node's x axis.
void Stripes(Node& root);
void Firecracker(Node& root);
void Explosive(Node& root);
void TNT(Node& root);
// For the many that go off together: their lights would add up to a white screen.
void CrowdedStripes(Node& root);
void CrowdedBlast(Node& root);

void RainbowBurst(Node& root);
// The two glows go on until they are destroyed.
void RainbowGlow(Node& root);
void RainbowItemGlow(Node& root);
void RainbowItemBurst(Node& root);
// One unit long, from the node along its x axis.
void RainbowRay(Node& root);

void StripedStriped(Node& root);
void ExplosiveStriped(Node& root);
void ExplosiveFirecracker(Node& root);
void ExplosiveExplosive(Node& root);
void FirecrackerFirecracker(Node& root);
void FirecrackerStriped(Node& root);
void RainbowRainbow(Node& root);

// These two draw over the HUD. The trail is added to something that flies, and lasts as long as that does.
void FlightTrail(Node& flyer);
void GoalLanding(Node& root);

}  // namespace Fx
}  // namespace Quindle
