#include "app/startup/startup.h"

#include "app/startup/bare_home_scene.h"
#include "app/startup/startup_layouts.h"
#include "core/transition/scene_names.h"
#include "platform/scene/scenes.h"

namespace Quindle {

void RegisterStartup() {
  Scenes::Register(SceneNames::FIRST, BuildFirstScene);
  Scenes::Register(SceneNames::SPLASH, BuildSplashScene);
  if (!Scenes::IsRegistered(SceneNames::META)) Scenes::Register(SceneNames::META, BuildBareHomeScene);
}

}  // namespace Quindle
