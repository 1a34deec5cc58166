// The director of the first scene, which runs once a launch: it starts the shared services, waits a while for the
// backend, loads the player and the configuration, and goes on to "splash".
#pragma once

#include "platform/scene/scenes.h"

namespace Quindle {

class Text;

class PreSplash : public Component {
 public:
  // The buttons of the debug panel, at which a build that is not live stops.
  void ContinueDelegate();
  void DeleteDataDelegate();

  void OnCreate() override;
  void OnStart() override { InitializeSDKs(); }

  Ref<Node> loadingPanel;
  Ref<Node> hackPanel;
  Ref<Node> worldSelectionPanel;
  Ref<Text> hackText;
  Ref<Text> versionInfoTxt;

 private:
  void InitializeSDKs();
  Routine ConnectionWithServer();
  Routine LoadSplash();

  SceneOperation loadScene;
};

}  // namespace Quindle
