// The director of "splash". It offers a new player Play and Save progress, waits for the player's data, makes the
// managers that last for the launch, and loads the meta screens. Its node has the animator of the title.
#pragma once

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Button;
class Toggle;

class GameInit : public Singleton<GameInit> {
 public:
  void OnPlayButton();
  void OnSaveProgressButton();
  void OnFtueSkip(bool isTrue);
  void ShowLoadingPanel();
  void CheckForDataSync();

  // The events of the title's and the black-out's clips.
  void AnimateLogo();
  void LoadMainUI() { mainuiSceneLoad.SetAllowActivation(true); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Ref<Node> loadingPanel;
  Ref<Button> playBtn;
  Ref<Button> saveProgressBtn;
  Ref<Toggle> ftueSkip;

 private:
  void LoadGameData();
  void OnUserConnectedToBackend();
  void ContinueOffline();
  Routine CheckDataSync();
  void DataSyncComplete();
  Routine LoadGame();
  void Trigger(std::string_view name);

  SceneOperation mainuiSceneLoad;
};

}  // namespace Quindle
