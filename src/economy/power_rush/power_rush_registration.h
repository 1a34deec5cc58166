// Adds the power rush's popup to the launch.
#pragma once

namespace Quindle {

void RegisterPowerRush();

}  // namespace Quindle
