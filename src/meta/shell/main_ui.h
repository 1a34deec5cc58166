// The root of the meta scene: it switches the bottom bar's pages, keeps the bar's badges, offers a newer version of
// the game, and takes the picture that a level shows behind its board. Every entry into "mainui" makes a new one.
#pragma once

#include <array>
#include <functional>

#include "core/shell/base_screen.h"
#include "core/shell/shell_roles.h"
#include "core/transition/loading_screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class CanvasGroup;
class Image;
class Toggle;

class MainUI : public Singleton<MainUI>, public IMetaShell, public ILevelBackgroundSource {
 public:
  static constexpr int PAGE_COUNT = 6;

  void RiderctToScreen(eGameScreens screen, const std::function<void()>& onRidrectAction = {}) override;
  Ref<BaseScreen> CurrentScreen() const override { return currentScreen; }
  void UpdateInboxLivesIndicator() override;
  void UpdateClanNotificationIndicator() override;
  void OnAddLivesBtn() override;
  void OnAddCoinsBtn() { RiderctToScreen(eGameScreens::SHOP); }
  void SetInteractable(bool interactable) override;
  void UpdateUIForUserData();
  // Does nothing while the hand-over still holds the picture of this background.
  void GenerateBGSprite() override;

  void HideBottomPanel();
  void ShowBottomPanel();
  void HideTopPanel();
  void ShowTopPanel();
  void HideHomeScreenUI();
  void ShowHomeScreenUI();

  // The page view's calls.
  void GotoScreenIdx(int idx);
  void OnScreenDeselected();
  void MoveHomeScreen();
  // Starts loading a level without activating it.
  void LoadGameScene();

  float CamXValue() const { return camXValue; }
  const SceneOperation& GameSceneLoad() const { return gameSceneLoad; }
  // Stops taps between the pages and the popups while it is active.
  Node& IntermediateLayer() const { return *intermediateLayer; }

  void OnCreate() override;
  void OnStart() override;

  // Seen only by the snapshot; the home page puts the episode's background on it.
  Ref<Image> RenderCameraBG;
  // Runs once, when the current page is next left.
  std::function<void()> redirectionCb;

 private:
  friend void MetaSceneLayout();

  void OnPageChanged(Ref<BaseScreen> page);
  void OfferAppUpdate() const;
  Routine TakeBackgroundSnapshot();

  Ref<Node> bottomPanel;
  Ref<Node> intermediateLayer;
  Ref<Node> clanCountIndicator;
  Ref<Node> lifeCountIndicator;
  float camXValue = 0;
  // By eGameScreens.
  std::array<Ref<Toggle>, PAGE_COUNT> bottomBtns;
  Ref<Node> renderCamera;
  Ref<CanvasGroup> m_controls;
  Ref<BaseScreen> currentScreen;
  Ref<BaseScreen> oldScreen;
  SceneOperation gameSceneLoad;
  int m_currentBuildVersion = 0;
};

void MetaSceneLayout();

}  // namespace Quindle
