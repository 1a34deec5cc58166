// The two scenes of the start-up. They share a backdrop, so that one passes into the other unseen.
#pragma once

namespace Quindle {

void BuildFirstScene();
void BuildSplashScene();

}  // namespace Quindle
