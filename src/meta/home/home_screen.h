// The home page, on which every entry into the meta scene lands: the way into the next level, the two chests, the
// side menu and the icons of the live features. What an arrival shows is decided in home_arrival.h.
#pragma once

#include <vector>

#include "core/shell/base_screen.h"
#include "core/shell/shell_roles.h"
#include "meta/home/chest_panel.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class Animator;
class CanvasGroup;
class Image;
class PowerRushIcon;
class SaleIcons;
class StarTournamentIcon;
class Text;

class HomeScreen : public Singleton<HomeScreen, BaseScreen>, public IHomePage {
 public:
  HomeScreen() : Singleton(eGameScreens::HOME) {}

  void Play() override;
  void OnMapClicked();
  void OnSettingsClicked();
  void OnSlidingButtonClick();
  void OnLevelChestClicked();
  void OnStarBoxClicked();
  void OnDailyRewardClicked();

  // Refreshes both chest panels.
  void UpdateUserData();
  void LoadEpisodeBG();
  void UpdatePowerRushIcon() override;
  void HideStarTournamentIcon() override;
  void UpdateDailyRewardIcon() { dailyRewardIcon->SetActive(false); }
  void StarBoxStarCollected() { starGiftBoxPanel->React(); }
  void LevelChestLevelCollected() { levelChestPanel->React(); }
  // The icons and the play button; the chests stay.
  void ShowHomeUIElements(bool value);
  void HideUIElements() { SetUIElementsActive(false); }
  void ShowUIElements() { SetUIElementsActive(true); }
  void FadeoutCanvas(float time);
  void FadeinCanvas(float time);

  // False while another page, or the balloon game, has the screen.
  bool IsHomeScreenModeActive() const { return m_isHomeScreenModeActive; }
  void SetIsHomeScreenModeActive(bool active) { m_isHomeScreenModeActive = active; }
  Node& ItemCollectionObj() const override { return *itemCollectionObj; }
  ChestPanel& LevelChestPanel() const { return *levelChestPanel; }
  ChestPanel& StarGiftBoxPanel() const { return *starGiftBoxPanel; }
  Text& PlayBtnText() const { return *playButtonText; }

  void OnScreenSelected() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { m_isHomeScreenModeActive = false; }
  void OnStart() override;

  Ref<Node> defaultPanel;
  Ref<Image> episodeBG;
  Ref<Image> episodeFG;
  Ref<Node> itemCollectionObj;
  Ref<Text> playButtonText;
  Ref<ChestPanel> levelChestPanel;
  Ref<ChestPanel> starGiftBoxPanel;
  std::vector<Ref<Node>> uiElements;
  Ref<Animator> slidingButtons;
  // The icons and the small buttons. It is faded, never deactivated, so that the icons' timers go on.
  Ref<CanvasGroup> panelToHide;
  Ref<Node> dailyRewardIcon;
  Ref<PowerRushIcon> powerRushIcon;
  Ref<SaleIcons> saleIcons;
  Ref<StarTournamentIcon> starTournamentIcon;

 private:
  void SetUIElementsActive(bool active);

  bool m_isHomeScreenModeActive = true;
};

void HomeScreenLayout(Node& root);

}  // namespace Quindle
