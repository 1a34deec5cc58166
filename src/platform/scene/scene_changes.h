// The engine's side of scenes.h.
#pragma once

namespace Quindle::Scenes {

// Carries out the loads and unloads that have been asked for and are not held.
void ApplyChanges();

}  // namespace Quindle::Scenes
