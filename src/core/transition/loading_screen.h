// The cover under which the meta screens and a level are swapped, in its own additive scene "Loading". It slides in,
// the old scene goes, the new one activates once it is ready and the cover has shown for long enough, and it slides
// out.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Camera;

// Taken by the meta scene's root, which is asked for the level's background just before it is unloaded.
class ILevelBackgroundSource {
 public:
  virtual void GenerateBGSprite() = 0;

 protected:
  ~ILevelBackgroundSource() = default;
};

class LoadingScreen : public Singleton<LoadingScreen> {
 public:
  // Starts a switch to the meta screens, or to a level (the same one again, from inside it). Ignored while a switch is
  // still to activate its scene.
  void LoadingAction(bool loadMeta, bool useTimer);
  // Unloads the current scene and leaves the cover closed.
  void LoadingEditor();
  // Runs once, when the cover has next lifted.
  void SetTransOutCompleteCb(std::function<void()> callback) { transOutCompleteCb = std::move(callback); }
  // From the request until the cover has lifted.
  bool IsSwitching() const { return m_stage != Stage::Idle; }

  void UnloadGameScene();
  void LoadGameScene();
  void LoadMetaScene(SceneOperation unload);

  // The events of the cover's clips.
  void ActionOnLoad();
  void EnableTouchReciever();
  void EnableCamera();
  void ShowHint();
  void HideHint();
  void TrasnOutComplete();
  void PlaySFxSound();

  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> touchReciever;
  Ref<Node> hintPanel;
  Ref<Camera> camera;
  // The least time for which the cover shows.
  float loadingTime = 1.7f;
  // Shown on the way to the meta screens.
  std::vector<Layout> pregameBoostersList;
  // Shown on the way to a level.
  std::vector<Layout> ingameBoostersList;

 private:
  enum class Stage { Idle, Covering, Lifting };

  void SlideIn();
  void LoadGame();
  void LoadMeta();
  void LoadEditor();
  Routine UnoadGameSceneRoutine();
  Routine LoadGameSceneRoutine();
  Routine LoadMetaSceneRoutine(SceneOperation unload);
  Routine LoadHeld(const char* scene);
  void ActionComplete();
  Routine corTransOut();

  Stage m_stage = Stage::Idle;
  std::function<void()> transOutCompleteCb;
  SceneOperation asyncLoad;
  SceneOperation asyncUnload;
  bool loadingMetaScreen = false;
  bool loadingEditor = false;
  float loadTimer = 0;
  bool loadTimerBool = false;
  bool loadingComplete = false;
  Ref<Node> currentHint;
  std::size_t pregameBoosterCount = 0;
  std::size_t ingameBoosterCount = 0;
};

void RegisterLoadingScene();

}  // namespace Quindle
