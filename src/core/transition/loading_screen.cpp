/*
 * Runs a scene switch as a chain started by SlideIn and carried on by the events of the cover's
 * clips. ActionOnLoad, at the end of the slide in, unloads the old scene and starts the new one
 * held short of activation. The held load and the minimum showing time then run side by side, and
 * whichever ends last calls ActionComplete. That activates the scene, and corTransOut lifts the
 * cover once the load is done.
 */
#include "core/transition/loading_screen.h"

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/sound/sound_base.h"
#include "core/transition/scene_names.h"
#include "platform/animation/animator.h"
#include "platform/base/launch.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"

namespace Quindle {

namespace {

constexpr float READY = 0.9f;

// Hands out the hints in turn: with three, the counter goes 0, 1, 2, 0. The early return also
// keeps the remainder from dividing by zero.
const Layout* TakeNext(const std::vector<Layout>& hints, std::size_t& counter) {
  if (hints.empty()) return nullptr;
  return &hints[std::exchange(counter, (counter + 1) % hints.size())];
}

}  // namespace

void LoadingScreen::OnCreate() { ClaimInstance(); }

void LoadingScreen::LoadingAction(bool loadMeta, bool useTimer) {
  // A request during Lifting passes, and turns the stage back to Covering.
  if (m_stage == Stage::Covering) return;
  loadingMetaScreen = loadMeta;
  loadTimerBool = useTimer;
  SlideIn();
}

void LoadingScreen::LoadingEditor() {
  loadTimerBool = false;
  loadingEditor = true;
  SlideIn();
}

void LoadingScreen::SlideIn() {
  m_stage = Stage::Covering;
  GetNode().Get<Animator>()->SetTrigger("TransIn");
}

void LoadingScreen::ActionOnLoad() {
  // Starts the minimum time even for a switch asked for without the timer; with useTimer it has
  // been running since the request.
  loadTimerBool = true;
  if (std::exchange(loadingEditor, false)) {
    LoadEditor();
  } else if (loadingMetaScreen) {
    LoadMeta();
  } else {
    LoadGame();
  }
  if (!loadingMetaScreen) camera->SetEnabled(false);
}

void LoadingScreen::LoadGame() {
  if (Scenes::IsLoaded(SceneNames::LEVEL)) {
    UnloadGameScene();
    return;
  }
  if (Scenes::IsLoaded(SceneNames::META)) {
    if (const auto& metaRoot = Role<ILevelBackgroundSource>::Get()) metaRoot->GenerateBGSprite();
    MetaIngameDataBridge::Instance().ClearItemsCollectionData();
    Scenes::Unload(SceneNames::META);
  } else {
    Scenes::Unload(SceneNames::SPLASH);
  }
  LoadGameScene();
}

void LoadingScreen::LoadMeta() { LoadMetaScene(Scenes::Unload(SceneNames::LEVEL)); }

void LoadingScreen::LoadEditor() {
  Scenes::Unload(Scenes::IsLoaded(SceneNames::META) ? SceneNames::META : SceneNames::LEVEL);
  // No load follows to lift the cover, so the switch ends here; otherwise IsSwitching would stay
  // true and LoadingAction would refuse.
  m_stage = Stage::Idle;
}

void LoadingScreen::UnloadGameScene() { StartRoutine(UnoadGameSceneRoutine()); }

void LoadingScreen::LoadGameScene() { StartRoutine(LoadGameSceneRoutine()); }

void LoadingScreen::LoadMetaScene(SceneOperation unload) { StartRoutine(LoadMetaSceneRoutine(std::move(unload))); }

Routine LoadingScreen::UnoadGameSceneRoutine() {
  asyncUnload = Scenes::Unload(SceneNames::LEVEL);
  co_await Until{[this] { return asyncUnload.Progress() >= READY; }};
  LoadGameScene();
}

Routine LoadingScreen::LoadGameSceneRoutine() { co_await LoadHeld(SceneNames::LEVEL); }

Routine LoadingScreen::LoadMetaSceneRoutine(SceneOperation unload) {
  co_await Until{[unload] { return unload.IsDone(); }};
  co_await LoadHeld(SceneNames::META);
}

Routine LoadingScreen::LoadHeld(const char* scene) {
  asyncLoad = Scenes::Load(scene, LoadMode::Additive);
  // With activation held, the wait below is for READY and not IsDone, which corTransOut awaits
  // after the release.
  asyncLoad.SetAllowActivation(false);
  asyncLoad.MakeActiveWhenLoaded();
  co_await Until{[this] { return asyncLoad.Progress() >= READY; }};
  loadingComplete = true;
  // If the timer is still running, OnUpdate completes the switch: with 1.7 seconds to show, a load
  // ready at 1.0 waits for it, and one ready at 2.5 completes here.
  if (!loadTimerBool) ActionComplete();
}

void LoadingScreen::OnUpdate() {
  if (IsSwitching() && Input::BackDown()) Input::ConsumeBack();
  if (!loadTimerBool) return;
  if (loadTimer < loadingTime) {
    // Real time: a level may be left while it is paused.
    loadTimer += Time::RealDelta();
    return;
  }
  loadTimerBool = false;
  loadTimer = 0;
  if (loadingComplete) ActionComplete();
}

void LoadingScreen::ActionComplete() {
  asyncLoad.SetAllowActivation(true);
  loadingComplete = false;
  StartRoutine(corTransOut());
}

Routine LoadingScreen::corTransOut() {
  co_await Until{[this] { return asyncLoad.IsDone(); }};
  m_stage = Stage::Lifting;
  GetNode().Get<Animator>()->SetTrigger("TransOut");
}

void LoadingScreen::TrasnOutComplete() {
  // A switch begun while the cover lifted keeps its Covering stage.
  if (m_stage == Stage::Lifting) m_stage = Stage::Idle;
  touchReciever->SetActive(false);
  if (const auto callback = std::exchange(transOutCompleteCb, nullptr)) callback();
}

void LoadingScreen::EnableTouchReciever() { touchReciever->SetActive(true); }

void LoadingScreen::EnableCamera() {
  if (!loadingMetaScreen) camera->SetEnabled(true);
}

void LoadingScreen::PlaySFxSound() { SoundBase::PlayOneShot(SoundBase::Clips().loadingStrip, 1); }

void LoadingScreen::ShowHint() {
  // Still the caller's useTimer, as this event comes before ActionOnLoad sets the flag.
  if (!loadTimerBool) return;
  if (currentHint) currentHint->Destroy();
  // The turn is taken even at level 1, where no hint is made.
  const Layout* hint = loadingMetaScreen ? TakeNext(pregameBoostersList, pregameBoosterCount)
                                         : TakeNext(ingameBoostersList, ingameBoosterCount);
  if (hint && LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() != 1) {
    currentHint = Instantiate("Hint", *hint, hintPanel);
  }
  hintPanel->Get<Animator>()->SetTrigger("Start");
}

void LoadingScreen::HideHint() {
  Animator& animator = *hintPanel->Get<Animator>();
  animator.SetTrigger("Exit");
  // Holds its own reference, so a hint made before the delay ends is not the one destroyed.
  CallLater(animator.FindClip("Exit")->Length(), [hint = currentHint] {
    if (hint) hint->Destroy();
  });
}

}  // namespace Quindle
