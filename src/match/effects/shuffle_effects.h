// The looks of a reshuffle and of the start of a timed level, as the level scene sets them on the match engine.
#pragma once

#include "platform/animation/clip.h"
#include "platform/scene/node.h"

namespace Quindle::Fx {

// A piece that hops to another cell: the children "Old" and "New" under "Body" show the two colours, and a clip player
// at the root plays the hop's clips, which move "Body".
void NoMoreMatchBlend(Node& root);
Clip NoMoreMatchTakeOff();
Clip NoMoreMatchLanding();

// A ringing clock in the middle of the view. Its clip, named after the node, says how long it shows.
void RingingClock(Node& root);

}  // namespace Quindle::Fx
