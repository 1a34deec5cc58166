// A "mainui" with only the way into a level, for a build in which nothing else registers that scene.
#pragma once

namespace Quindle {

void BuildBareHomeScene();

}  // namespace Quindle
