// The way from launch to the meta screens: the first scene, then "splash", which is also where a change of language or
// of account begins again.
#pragma once

namespace Quindle {

// Registers both scenes.
void RegisterStartup();

}  // namespace Quindle
