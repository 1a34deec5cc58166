/*
 * Ties the two start-up scene names to the functions that build them when they are loaded.
 */
#include "app/startup/startup.h"

#include "app/startup/startup_layouts.h"
#include "core/transition/scene_names.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void RegisterStartup() {
  Scenes::Register(SceneNames::FIRST, BuildFirstScene);
  Scenes::Register(SceneNames::SPLASH, BuildSplashScene);
}

}  // namespace Quindle
