/*
 * Builds a minimal home screen: a backdrop, the mascot, and one button that names the player's
 * current level and opens the level goals popup. Unless a flag says otherwise, it also loads the
 * loading scene on top.
 */
#include "app/startup/bare_home_scene.h"

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "core/transition/loading_screen.h"
#include "core/transition/scene_names.h"
#include "core/widgets/mascot.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"

namespace Quindle {

void BuildBareHomeScene() {
  Node::Create("Main Camera").Add<Camera>();
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  Kit::Background(canvas, "Background", "backgrounds/meadow");
  Mascot::Create(canvas, {0, -170}, 520);
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  // Localized has already filled the level in, so the result is passed as literal text, not as a
  // text key.
  Kit::Button(canvas, "PlayButton", Kit::Green, {.at = {0, -580}, .size = {540, 180}},
              Kit::Literal(Localized("strLevelTitle", level)))
      ->onClick.Add(canvas, [] { OpenPopup(eGamePopups::LEVEL_GOALS); });
  PopupManager::AddToScene(canvas, PopupScenes::Meta);
  // The exchange reads the flag and clears it, so setting it once skips the loading scene for one
  // build only.
  if (!std::exchange(MetaIngameDataBridge::Instance().loadingMetaFromGame, false))
    Scenes::Load(SceneNames::LOADING, LoadMode::Additive);
}

}  // namespace Quindle
